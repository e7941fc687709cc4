#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Prefetch.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

class CanvasElement;
class Component;

/// What an object keeps when it moves to another parent.
enum class Keeping { LocalPlacement, WorldPlacement };
/// Whether a search also looks at inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene: a name, a rectangle, components and children. It belongs to its parent; everything else refers
/// to it through a `Handle`.
///
/// An object that is not below the `World` (a template's prototype, a tree under construction) is dormant: its
/// components hear nothing of their life cycle.
class alignas(CacheLine) Object final : public Tracked {
public:
    explicit Object(std::string name);
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of its scene down to this object, joined by "/".
    std::string Path() const;

    RectTransform& Transform() { return _transform; }
    const RectTransform& Transform() const { return _transform; }

    bool ActiveSelf() const { return _activeSelf; }
    /// Where `ActiveSelf` lies, which the walk of the canvas reads of every child, visited or not.
    const void* ActivityPart() const { return &_activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Does nothing when the state is already so.
    void SetActive(bool active);

    /// Takes effect at the end of the frame; until then the object works as before.
    void Destroy();
    /// True from `Destroy` of this object or an ancestor on.
    bool IsBeingDestroyed() const;

    Object* Parent() const { return _parent; }
    /// Makes this the last child of `parent`.
    void SetParent(Object& parent, Keeping keeping = Keeping::LocalPlacement);
    bool IsWithin(const Object& ancestor) const;
    /// In drawing order. Walk it by index where the walk may add or move children.
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    size_t ChildCount() const { return _children.size(); }
    Object& Child(size_t index) const { return *_children.at(index); }
    /// Changes whenever a child comes, goes or moves among its siblings, is shown or hidden, or changes its
    /// `SizeDelta` or anchors while it is active. Layout watches it in place of comparing the children themselves.
    std::uint32_t ChildrenVersion() const { return _childrenVersion; }
    size_t SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }
    /// The object at a path of names below this one, active or not; "." is this object and ".." its parent.
    Object* Find(std::string_view path) const;

    Object& CreateChild(std::string name);
    /// Makes a dormant tree the last child, and wakes it if this object is in the world.
    Object& Adopt(std::unique_ptr<Object> child);
    /// Adds a copy of `source` and all below it, named with "(Clone)". The components' described fields are copied;
    /// references among the copied objects lead to the copies.
    Object& Instantiate(const Object& source, Keeping keeping = Keeping::LocalPlacement);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    Component& AddComponent(std::unique_ptr<Component> component);
    /// Those of its components that take part in drawing, in their order: a walk of the canvas touches no other.
    std::span<CanvasElement* const> CanvasElements() const { return _canvasElements; }
    /// Where the part that the walk of the canvas reads begins: it fills the `WalkedLines` cache lines from there.
    const void* WalkedPart() const { return reinterpret_cast<const std::byte*>(this) + WalkedPartAt; }
    static constexpr size_t WalkedPartAt = CacheLine;
    static constexpr size_t WalkedLines = 2;

    /// Notes that something about this object changed that can change how it, or anything below it, is drawn: its
    /// placement, its children, its components or what they show. Every setter of such a thing calls it.
    void NoteDrawnChange() const;
    /// The same for every object at once, as when the pictures that graphics take their pixels from change.
    static void NoteEverythingDrawnChanged() { _everythingChangedIn = _changeClock; }
    /// Changes noted from now on show in the next picture. Answers the number of the one about to be drawn.
    static std::uint64_t StartPicture() { return _changeClock++; }
    /// Whether neither this object nor anything below it changed since `picture` was drawn.
    bool UnchangedSince(std::uint64_t picture) const {
        return _changedIn <= picture && _everythingChangedIn <= picture;
    }

    /// What the drawing of the canvas noted of this object and all below it, the last time that it drew them.
    struct Drawn {
        /// Of what its parent handed down to it.
        std::uint64_t stateKey = 0;
        /// The number of that picture, and where its runs lay in that picture's list.
        std::uint64_t picture = 0;
        std::uint32_t firstRun = 0;
        std::uint32_t runs = 0;
        /// The last picture in which it was drawn graphic by graphic, and where its runs began then.
        std::uint64_t walkedPicture = 0;
        std::uint32_t walkedFirstRun = 0;
        /// Whether every graphic of it drew as in the picture before, so that the runs may be drawn again as a whole.
        bool settled = false;
        /// The place in the drawing order of all that it drew, when settled.
        std::int64_t sortRank = 0;
        /// The frames in which it was last drawn graphic by graphic, and as a whole.
        std::int64_t walkedInFrame = -1;
        std::int64_t takenInFrame = -1;
    };
    Drawn& DrawnAs() const { return _drawn; }

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Throws when there is none.
    template <class T>
    T& RequireComponent() const {
        T* found = GetComponent<T>();
        if (!found) ThrowMissingComponent(typeid(T));
        return *found;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    /// Looks at this object, then at its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    /// Looks at this object, then depth first below it.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : _children) {
            if (!child->IsFoundBy(search)) continue;
            if (T* found = child->GetComponentInChildren<T>(search)) return found;
        }
        return nullptr;
    }

    /// Calls `visit(T&)` for each `T` on this object and below it, depth first.
    template <class T, class Visit>
    void ForEachComponent(Search search, const Visit& visit) const {
        for (size_t i = 0; i < _components.size(); ++i) {
            if (auto* found = dynamic_cast<T*>(_components[i].get())) visit(*found);
        }
        for (size_t i = 0; i < _children.size(); ++i) {
            if (_children[i]->IsFoundBy(search)) _children[i]->ForEachComponent<T>(search, visit);
        }
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        ForEachComponent<T>(search, [&all](T& found) { all.push_back(&found); });
        return all;
    }

    /// This object and all below it, for finding leaks.
    size_t CountObjects() const;

private:
    friend class World;
    friend class RectTransform;

    bool IsFoundBy(Search search) const { return _activeSelf || search == Search::IncludeInactive; }
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
    std::unique_ptr<Object> Detach();
    void TakeWorldPlacementOf(const RectTransform& other, const Object& parent);
    void MarkHierarchy();
    void CreateComponents();
    void SyncComponents();
    void RetireComponents();
    void EndLives();
    void DestroyNow();
    void DestroyComponentNow(Component& component);
    /// For its transform, which holds it as const.
    void NoteResized() const;
    void NoteChildrenChanged() {
        ++_childrenVersion;
        NoteDrawnChange();
    }

    // The walk of the canvas reads the placement, the children, the drawing components and the activity of every
    // object, in every frame: they lie together in the second and third of the object's cache lines.
    Object* _parent = nullptr;
    bool _inWorld = false;
    bool _destroyRequested = false;
    /// Layout only asks whether it changed, which a wrap to the same value between two frames could hide only after
    /// 2^32 changes.
    mutable std::uint32_t _childrenVersion = 0;
    RectTransform _transform{*this};
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<CanvasElement*> _canvasElements;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    /// The picture in which a change of it or below it first shows (see `StartPicture`).
    mutable std::uint64_t _changedIn = 0;
    /// Read only of the children that the walk may draw as a whole, so a line of its own.
    alignas(CacheLine) mutable Drawn _drawn;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;

    static inline std::uint64_t _changeClock = 1;
    static inline std::uint64_t _everythingChangedIn = 0;
};

}  // namespace Engine
