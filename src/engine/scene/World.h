#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Everything that is alive in one run of the game: the loaded scenes, the objects that outlive them, and the frame
/// that drives them. There is one at a time; its end destroys all objects and singletons, so another may follow.
///
/// A frame runs in this order: `OnFrameBegin`, components' `OnStart`, `OnFrame`, routines, `OnAnimate`, components'
/// `OnLateFrame`, the destruction of what was destroyed, `OnFrameEnd`.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Throws when there is none.
    static World& Current();
    /// For destructors, which may run without one.
    static World* Existing();

    void Step(double elapsedSeconds);
    /// Tells every running component that the app went to the background or came back.
    void SetPaused(bool paused);
    /// The same for something that lies over the game in its own window, such as an ad. Frames go on for its sake, but
    /// time stands still and only `OnFrameBegin`, destruction and `OnFrameEnd` take place.
    void SetCovered(bool covered);
    /// For either reason.
    bool IsPaused() const { return _inBackground || _covered; }
    bool IsInBackground() const { return _inBackground; }

    /// Has the loop that drives the world start the next frame as soon as this one is shown, rather than at its time:
    /// for a frame that only moves loading on. It holds for one frame.
    void HurryNextFrame() { _hurried = true; }
    /// Whether the frame that ended asked for that. It forgets it.
    bool TakeHurry() { return std::exchange(_hurried, false); }

    /// Adds the objects of "Scenes/<name>" on top of the loaded ones. Throws for a broken scene, and adds nothing.
    Object& LoadScene(const std::string& name);
    /// Takes effect at the end of the frame.
    void UnloadScene(std::string_view name);
    bool IsSceneLoaded(std::string_view name) const;

    /// The parent of all scenes, and of `Persistent`.
    Object& Root() { return _root; }
    /// The parent of the objects that belong to no scene and live until the world ends.
    Object& Persistent() { return *_persistent; }
    bool IsSceneRoot(const Object& object) const { return object.Parent() == &_root; }

    /// The object at a path from the top of any scene, active or not.
    Object* Find(std::string_view path) const;

    /// The first `T` that is not about to be destroyed.
    template <class T>
    T* FindComponent(Search search = Search::ActiveOnly) const {
        T* first = nullptr;
        _root.ForEachComponent<T>(search, [&first](T& found) {
            if (!first && !found.GetObject().IsBeingDestroyed()) first = &found;
        });
        return first;
    }

    /// Input and finished background work are delivered here.
    Event<> OnFrameBegin;
    /// Tweens and other animation advance here.
    Event<> OnAnimate;
    /// Layout settles here, ahead of drawing.
    Event<> OnFrameEnd;
    /// The world is about to end; everything still works.
    Event<> OnQuit;

private:
    friend class Object;
    friend class Component;
    friend class MonoSingletonBase;

    void SetPauseReason(bool& reason, bool applies);
    void RunGame();
    /// Puts a running component on the lists of the hooks that it wants, where it is not yet.
    void List(Component& component);
    /// Takes a dying component off them.
    void Unlist(Component& component);
    void StartNewComponents();
    void CallScheduled(std::vector<Component*>& calls, bool Component::*wanted, void (Component::*hook)());
    void DropIdleComponents();
    static void Compact(std::vector<Component*>& calls, bool Component::*wanted, std::uint32_t Component::*slot);
    void DestroyDoomed();

    Object _root{"World"};
    Object* _persistent = nullptr;
    /// The components that may need an `OnFrame`, and an `OnLateFrame`, this frame, in the order in which they were
    /// enabled: a pass reads only the pointers and the components that it calls. One that dies leaves a null behind.
    std::vector<Component*> _frameCalls;
    std::vector<Component*> _lateCalls;
    /// Those that were enabled before their `OnStart`: in most frames none.
    std::vector<Handle<Component>> _starting;
    /// Whether one on the lists may have stopped, died or wanted no more calls: in most frames none has, and the lists
    /// are not searched for them.
    bool _mayIdle = false;
    std::vector<Handle<Object>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
    bool _inBackground = false;
    bool _covered = false;
    bool _hurried = false;
};

}  // namespace Engine
