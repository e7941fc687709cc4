/*
 * Computes where a rectangle lies from its anchors, pivot, `SizeDelta` and anchored position, all
 * relative to the parent's rectangle. Nothing derived is stored: sizes and world placements are
 * worked out on each call by walking up the parents. The setters compare first and report real
 * changes to the object; those of anchors and `SizeDelta` also report a resize, which layout
 * watches. Offsets, sizes and local or world positions are other views of the same stored values
 * and are written back through those setters.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/Object.h"

namespace Engine {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _placement.anchorMin && max == _placement.anchorMax) return;
    _placement.anchorMin = min;
    _placement.anchorMax = max;
    _object.NoteResized();
    _object.NoteDrawnChange();
}

// For values that leave the rectangle's size alone: it notes a drawn change but no resize, so the
// parent's `ChildrenVersion` stays the same.
template <class Value>
void RectTransform::Change(Value& field, Value value) {
    if (field == value) return;
    field = value;
    _object.NoteDrawnChange();
}

void RectTransform::SetPivot(Vec2 pivot) {
    Change(_placement.pivot, pivot);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Change(_placement.anchoredPosition, position);
}

void RectTransform::SetLocalScale(Vec2 scale) {
    Change(_placement.scale, scale);
}

void RectTransform::SetLocalRotation(float degrees) {
    Change(_placement.rotation, degrees);
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - SizeDelta() * Pivot();
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    SetOffsets(offset, OffsetMax());
}

Vec2 RectTransform::OffsetMax() const {
    return OffsetMin() + SizeDelta();
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    SetOffsets(OffsetMin(), offset);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size has to be set first, since the next line reads it back. Offsets 10 and 50 with
    // pivot 0.5 give a `SizeDelta` of 40 and a position of 10 + 20 = 30.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + SizeDelta() * Pivot());
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({0, 0}, {0, 0});
}

Vec2 RectTransform::Size() const {
    return LocalRect().size;
}

// An object that does not stretch is as large as its `SizeDelta`, whatever its parent's size, which takes a walk up the
// tree to find.

void RectTransform::SetSize(Vec2 size) {
    const Vec2 stretch = AnchorMax() - AnchorMin();
    // Takes off the part that the anchors already supply. In a parent 200 wide, anchors from 0.25
    // to 0.75 supply 100, so a width of 120 needs a `SizeDelta` of 20.
    SetSizeDelta(stretch == Vec2(0) ? size : size - ParentRect().size * stretch);
}

void RectTransform::SetSize(Axis axis, float size) {
    const int index = axis == Axis::Horizontal ? 0 : 1;
    const float stretch = (AnchorMax() - AnchorMin())[index];
    Vec2 sizeDelta = _placement.sizeDelta;
    sizeDelta[index] = stretch == 0 ? size : size - ParentRect().size[index] * stretch;
    SetSizeDelta(sizeDelta);
}

void RectTransform::CopyFrom(const RectTransform& other) {
    _placement = other._placement;
    _object.NoteResized();
    _object.NoteDrawnChange();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta == _placement.sizeDelta) return;
    _placement.sizeDelta = sizeDelta;
    _object.NoteResized();
    _object.NoteDrawnChange();
}

Rect RectTransform::LocalRect() const {
    // With equal anchors the parent's size is multiplied by zero, so any rectangle will do. The
    // walk up therefore ends at the first ancestor that does not stretch.
    return LocalRectIn(AnchorMin() == AnchorMax() ? Rect{} : ParentRect());
}

Vec2 RectTransform::LocalPosition() const {
    return AnchorPointIn(ParentRect()) + AnchoredPosition();
}

void RectTransform::SetLocalPosition(Vec2 position) {
    SetAnchoredPosition(position - AnchorPointIn(ParentRect()));
}

Vec2 RectTransform::WorldPosition() const {
    return LocalToWorld().origin;
}

void RectTransform::SetWorldPosition(Vec2 position) {
    SetLocalPosition(Parent() ? Parent()->WorldToLocal().Point(position) : position);
}

Vec2 RectTransform::WorldScale() const {
    // Multiplies the scales axis by axis up the tree; rotations on the way do not enter into it.
    return Parent() ? Parent()->WorldScale() * LocalScale() : LocalScale();
}

float RectTransform::WorldRotation() const {
    return Parent() ? Parent()->WorldRotation() + LocalRotation() : LocalRotation();
}

Affine RectTransform::LocalToWorld() const {
    const Affine toParent = LocalToParentIn(ParentRect());
    return Parent() ? Parent()->LocalToWorld() * toParent : toParent;
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    const Affine toWorld = LocalToWorld();
    const Rect rect = LocalRect();
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    // The corners go round the rectangle, so neighbours in the array share an edge.
    return {toWorld.Point(min), toWorld.Point({min.x, max.y}), toWorld.Point(max), toWorld.Point({max.x, min.y})};
}

Rect RectTransform::LocalRectIn(const Rect& parentRect) const {
    const Placement& p = _placement;
    const float width = parentRect.size.x * (p.anchorMax.x - p.anchorMin.x) + p.sizeDelta.x;
    const float height = parentRect.size.y * (p.anchorMax.y - p.anchorMin.y) + p.sizeDelta.y;
    // The pivot is the origin of local space: a width of 100 with pivot 0.25 reaches from -25 to
    // 75.
    return {{-width * p.pivot.x, -height * p.pivot.y}, {width, height}};
}

Affine RectTransform::LocalToParentIn(const Rect& parentRect) const {
    return Affine::Compose(AnchorPointIn(parentRect) + AnchoredPosition(), LocalRotation(), LocalScale());
}

const RectTransform* RectTransform::Parent() const {
    return _object.Parent() ? &_object.Parent()->Transform() : nullptr;
}

Rect RectTransform::ParentRect() const {
    return Parent() ? Parent()->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPointIn(const Rect& parentRect) const {
    const Placement& p = _placement;
    // The pivot also chooses the point between the anchors. For a parent from -100 to 100, anchors
    // 0.5 and 1 with pivot 0.5 give 0.75, which is -100 + 150 = 50.
    return {parentRect.position.x + parentRect.size.x * Lerp(p.anchorMin.x, p.anchorMax.x, p.pivot.x),
            parentRect.position.y + parentRect.size.y * Lerp(p.anchorMin.y, p.anchorMax.y, p.pivot.y)};
}

}  // namespace Engine
