#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/scene/Object.h"

namespace Engine {

class CanvasElement;
class Fields;

/// One piece of behaviour on an `Object`. A class that templates name, or that is cloned, also needs a
/// `Registered<T>` (see ComponentTypes.h).
///
/// Prototypes construct components too, so a constructor has no effect on anything else: that is what `OnCreate` is
/// for. A failure in one of the hooks is logged and ends only that call.
class Component : public Tracked {
public:
    ~Component() override;

    /// Lists the fields that a template sets and that a clone copies. An override calls its base class first.
    virtual void Describe(Fields& fields);

    Object& GetObject() const { return *_object; }
    RectTransform& Transform() const { return _object->Transform(); }
    /// Shows or hides the whole object.
    void SetActive(bool active) const { _object->SetActive(active); }

    template <class T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }

    bool Enabled() const { return _enabled; }
    /// Where its flags lie, past its first cache line: the walk of the canvas reads them for every drawing component.
    const void* FlagsPart() const { return &_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _running; }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// The routine runs until it ends or this component is destroyed, also while the object is inactive.
    RoutineHandle StartRoutine(Routine routine) { return _routines.Start(std::move(routine)); }
    void StopAllRoutines() { _routines.StopAll(); }

    /// Spares drawing a `dynamic_cast` of every component in every frame.
    virtual CanvasElement* AsCanvasElement() { return nullptr; }

protected:
    /// See `Object::NoteDrawnChange`; a component may be set before it has an object.
    void NoteDrawnChange() const;
    /// Sets a field that its drawing depends on, and notes the change if there is one.
    template <class Value>
    void Change(Value& field, const Value& value) {
        if (field == value) return;
        field = value;
        NoteDrawnChange();
    }

    /// Once, on entering the world, active or not, with all fields set. Children hear it before their parent.
    virtual void OnCreate() {}
    /// Whenever it becomes enabled on an active object; never before the whole new tree has heard `OnCreate`.
    virtual void OnEnable() {}
    /// Once, ahead of its first `OnFrame` or `OnLateFrame`.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// The handles within the dying tree still work here.
    virtual void OnDestroy() {}
    /// The app went to the background (true) or came back. Heard while enabled on an active object.
    virtual void OnAppPause(bool /*paused*/) {}

    /// A component that has nothing to do in its `OnFrame` or `OnLateFrame` until something happens stops their calls
    /// with false, and asks for them again with true on the event that gives it work. A call that is asked for while
    /// the world calls that hook comes in the same pass.
    void SetWantsFrames(bool wants);
    void SetWantsLateFrames(bool wants);

private:
    friend class Object;
    friend class World;

    /// Every frame while enabled on an active object. These two bodies take the component off the list of those that
    /// are called, which is why an override cannot call them.
    virtual void OnFrame() { _wantsFrames = false; }
    virtual void OnLateFrame() { _wantsLateFrames = false; }

    enum class Stage { Dormant, Created, Started, Retired };

    void Create();
    void Sync();
    void Retire();
    void End();
    void Call(void (Component::*hook)());
    void Rescheduled(bool wants);

    static constexpr std::uint32_t NotListed = ~std::uint32_t{0};

    Object* _object = nullptr;
    RoutineRunner _routines;
    Stage _stage = Stage::Dormant;
    bool _enabled = true;
    bool _running = false;
    bool _wantsFrames = true;
    bool _wantsLateFrames = true;
    /// Where it lies in the world's lists of the components that it calls each frame and late in each frame.
    std::uint32_t _frameSlot = NotListed;
    std::uint32_t _lateSlot = NotListed;
};

}  // namespace Engine
