/*
 * Holds the object tree and carries every change of it through to the components below. A change
 * first updates the tree's links, then settles the flags with `MarkHierarchy`, and only then lets
 * components react through `CreateComponents` or `SyncComponents`. Removal goes through `Destroy`,
 * which queues the object with the world, and `DestroyNow`, which takes it apart. Changes are also
 * stamped upwards to the ancestors, so that drawing can tell which subtrees stayed the same.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/TypeName.h"
#include "engine/scene/Cloning.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Moves one item out of a list of owners and closes the gap. The item must be in the list, as the
// result of the search is not checked.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    const auto place = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

/// Reaches every child although `visit` may add, move or take away children: after such a change it begins again, so a
/// second visit must do nothing.
template <class Visit>
void ForEachChild(const Object& parent, Visit visit) {
    // With children A, B and C, a visit to B at index 1 that removes A leaves C at index 1. The
    // walk then goes back to 0, visits B again and goes on to C.
    for (size_t i = 0; i < parent.ChildCount();) {
        Object& child = parent.Child(i);
        visit(child);
        const bool keptItsPlace = i < parent.ChildCount() && &parent.Child(i) == &child;
        i = keptItsPlace ? i + 1 : 0;
    }
}

float ScaleWithin(float worldScale, float parentScale) {
    // A parent scale of 0 cannot be undone by any factor, so the world scale is taken as it is
    // instead of dividing by zero.
    return parentScale == 0 ? worldScale : worldScale / parentScale;
}

}  // namespace

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() = default;

std::string Object::Path() const {
    // A scene root's own name is left out: the path begins with the object just below it.
    const bool atTop = !_parent || (_inWorld && World::Current().IsSceneRoot(*_parent));
    return atTop ? _name : _parent->Path() + "/" + _name;
}

void Object::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    if (_parent) _parent->NoteChildrenChanged();
    MarkHierarchy();
    SyncComponents();
}

void Object::Destroy() {
    // Outside the world the test ends before the flag is set. Within it, a second request finds
    // the flag already true and queues nothing.
    if (!_inWorld || std::exchange(_destroyRequested, true)) return;
    World::Current()._doomedObjects.emplace_back(this);
}

bool Object::IsBeingDestroyed() const {
    return _destroyRequested || (_parent && _parent->IsBeingDestroyed());
}

void Object::SetParent(Object& parent, Keeping keeping) {
    // A top object has no owner to be taken from, a move may not cross between the world and a
    // dormant tree, and a parent from the object's own subtree would close a ring.
    if (!_parent || parent._inWorld != _inWorld || parent.IsWithin(*this)) {
        throw std::logic_error(Path() + " cannot become a child of " + parent.Path());
    }
    // This must come before `Detach`: the present world placement is computed through the old
    // parent.
    if (keeping == Keeping::WorldPlacement) TakeWorldPlacementOf(_transform, parent);
    // Given its present parent, the object merely moves to the end of the list.
    parent._children.push_back(Detach());
    parent.NoteChildrenChanged();
    _parent = &parent;
    MarkHierarchy();
    SyncComponents();
}

/// Sets the transform so that, as a child of `parent`, the object looks as `other` does now.
void Object::TakeWorldPlacementOf(const RectTransform& other, const Object& parent) {
    const RectTransform& outer = parent.Transform();
    // Everything is read before the first setter runs, because `other` may be this very transform,
    // as it is in `SetParent`.
    const Vec2 position = outer.WorldToLocal().Point(other.WorldPosition());
    const Vec2 size = other.Size();
    const Vec2 scale = other.WorldScale();
    const Vec2 outerScale = outer.WorldScale();
    const Rect outerRect = outer.LocalRect();

    _transform.SetLocalRotation(other.WorldRotation() - outer.WorldRotation());
    _transform.SetLocalScale({ScaleWithin(scale.x, outerScale.x), ScaleWithin(scale.y, outerScale.y)});
    // Corrects `SizeDelta` by the difference between the wanted size and the one it would have
    // here. With anchors from 0 to 1 and a `SizeDelta` of -20, a width of 180 in a parent of 200
    // would become 280 in one of 300; -20 + 180 - 280 gives -120, and 300 - 120 is 180 again.
    _transform.SetSizeDelta(_transform.SizeDelta() + size - _transform.LocalRectIn(outerRect).size);
    _transform.SetAnchoredPosition(_transform.AnchoredPosition() + position -
                                   _transform.LocalToParentIn(outerRect).origin);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

size_t Object::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<size_t>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(size_t index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    std::unique_ptr<Object> self = Take(siblings, *this);
    // The index counts the siblings without this object, which has just been taken out: moving A
    // of A, B, C to 1 gives B, A, C. The clamp turns the huge index of `SetAsLastSibling` into the
    // end.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
    _parent->NoteChildrenChanged();
}

Object* Object::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Object*>(this);
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (name == ".") return Find(rest);
    if (name == "..") return _parent ? _parent->Find(rest) : nullptr;

    // A rebuilt screen stands beside its dying namesake until the end of the frame; the new one is meant.
    for (const auto& child : _children) {
        if (child->_name != name || child->_destroyRequested) continue;
        // If the rest of the path is not below this child, the search goes on with the next one of
        // the same name.
        if (Object* found = child->Find(rest)) return found;
    }
    return nullptr;
}

Object& Object::CreateChild(std::string name) {
    return Adopt(std::make_unique<Object>(std::move(name)));
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    Object& adopted = *_children.emplace_back(std::move(child));
    adopted._parent = this;
    NoteChildrenChanged();
    // Below a dormant object the tree stays dormant too. It wakes when an ancestor is adopted into
    // the world, since these walks go down through all children.
    if (_inWorld) {
        adopted.MarkHierarchy();
        adopted.CreateComponents();
        adopted.SyncComponents();
    }
    return adopted;
}

Object& Object::Instantiate(const Object& source, Keeping keeping) {
    std::unique_ptr<Object> copy = CloneTree(source);
    copy->_name += "(Clone)";
    // Placed while still dormant, so its components find the final placement when `Adopt` wakes
    // them.
    if (keeping == Keeping::WorldPlacement) copy->TakeWorldPlacementOf(source.Transform(), *this);
    return Adopt(std::move(copy));
}

Component& Object::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    if (CanvasElement* element = added.AsCanvasElement()) _canvasElements.push_back(element);
    NoteDrawnChange();
    if (_inWorld) {
        added.Create();
        added.Sync();
    }
    return added;
}

size_t Object::CountObjects() const {
    size_t count = 1;
    for (const auto& child : _children) count += child->CountObjects();
    return count;
}

void Object::ThrowMissingComponent(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

std::unique_ptr<Object> Object::Detach() {
    // Needs a parent. The old parent is noted here because, with the link cut, a later note from
    // this object no longer reaches it.
    Object& parent = *std::exchange(_parent, nullptr);
    parent.NoteChildrenChanged();
    return Take(parent._children, *this);
}

static_assert(sizeof(Object::Drawn) <= CacheLine, "read in one line");

// Stamps this object and its ancestors with the number of the coming picture. If `StartPicture`
// answers 5, the clock goes to 6; a change noted now is stamped 6, and `UnchangedSince(5)` is
// false.
void Object::NoteDrawnChange() const {
    // Ancestors of an object that changed in this picture have too: the walk up stops at the first.
    for (const Object* object = this; object && object->_changedIn != _changeClock; object = object->_parent) {
        object->_changedIn = _changeClock;
    }
}

void Object::NoteResized() const {
    // A resize while hidden need not count, as `SetActive` raises the version when the object is
    // shown.
    if (_activeSelf && _parent) ++_parent->_childrenVersion;
}

// The flags of a whole tree are settled before any component hears of the change. The walks that call components go by
// index, because a component may add others on the way.

void Object::MarkHierarchy() {
    if (!_parent) return;
    _inWorld = _parent->_inWorld;
    // Each object reads its parent's settled flags, so the walk must go from the top down.
    _activeInHierarchy = _activeSelf && _parent->_activeInHierarchy;
    for (const auto& child : _children) child->MarkHierarchy();
}

void Object::CreateComponents() {
    ForEachChild(*this, [this](Object& child) {
        child.CreateComponents();
        // One that gave itself another parent is out of reach of the walk that enables this tree.
        if (child._parent != this) child.SyncComponents();
    });
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->Create();
}

void Object::SyncComponents() {
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->Sync();
    ForEachChild(*this, [](Object& child) { child.SyncComponents(); });
}

void Object::RetireComponents() {
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->Retire();
    ForEachChild(*this, [](Object& child) { child.RetireComponents(); });
}

void Object::EndLives() {
    EndLife();
    for (const auto& component : _components) component->End();
    for (const auto& child : _children) child->EndLives();
}

void Object::DestroyNow() {
    // Set here as well for an object that did not come through `Destroy`: from now on `Find`
    // passes it over, and a `Destroy` from one of its hooks queues nothing.
    _destroyRequested = true;
    SetActive(false);
    RetireComponents();
    // Follows only once the whole tree is retired, so no component is ended while another has yet
    // to be retired.
    EndLives();
    // Drops the only owner, which deletes this object and everything below it; nothing may touch a
    // member afterwards.
    Detach().reset();
}

void Object::DestroyComponentNow(Component& component) {
    component.Retire();
    component.End();
    // The plain pointer has to leave the drawing list before its component is deleted below.
    if (CanvasElement* element = component.AsCanvasElement()) std::erase(_canvasElements, element);
    NoteDrawnChange();
    Take(_components, component).reset();
}

}  // namespace Engine
