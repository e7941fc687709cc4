/*
 * Does the work that groups share: it picks the children that take part, anchors them at the top
 * left, lets the subclass place them and then checks whether the group's own wish has changed.
 * Subclasses position through AlignedStart and Place, which turn distances from an edge into pivot
 * positions.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include "engine/canvas/layout/LayoutElement.h"

namespace Engine {

void LayoutGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional("padding", _padding);
    fields.Optional("childAlignment", _childAlignment);
}

void LayoutGroup::SetPadding(const Insets& padding) {
    _padding = padding;
    MarkDirty();
}

const std::vector<Object*>& LayoutGroup::Members() {
    _members.clear();
    for (const auto& child : GetObject().Children()) {
        const auto* element = child->GetComponent<LayoutElement>();
        const bool ignored = element && element->Enabled() && element->IgnoreLayout();
        if (child->ActiveSelf() && !ignored) _members.push_back(child.get());
    }
    return _members;
}

float LayoutGroup::InnerSize(Axis axis) const {
    return Along(axis, Transform().Size() - _padding.Total());
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
    const float spare = InnerSize(axis) - size;
    if (axis == Axis::Horizontal) return _padding.left + spare * _childAlignment.share.x;
    // A vertical share of 1 means the top, so it is turned round: with 40 to spare, 1 adds nothing
    // and 0 adds 40.
    return _padding.top + spare * (1 - _childAlignment.share.y);
}

void LayoutGroup::Place(Object& child, Axis axis, float start, float size) {
    RectTransform& transform = child.Transform();
    Vec2 position = transform.AnchoredPosition();
    if (axis == Axis::Horizontal) {
        position.x = start + size * transform.Pivot().x;
    } else {
        // Positions grow upwards while start counts down: start 10, size 20 and pivot 0.5 give -10
        // - 10 = -20.
        position.y = -start - size * (1 - transform.Pivot().y);
    }
    transform.SetSize(axis, size);
    transform.SetAnchoredPosition(position);
}

void LayoutGroup::Arrange() {
    constexpr Vec2 TopLeft{0, 1};
    for (Object* child : Members()) {
        RectTransform& transform = child->Transform();
        // Read before the anchors move, because the size follows from anchors and size delta
        // together. With both anchors on one point, the delta is the size.
        const Vec2 size = transform.Size();
        transform.SetAnchors(TopLeft, TopLeft);
        transform.SetSizeDelta(size);
    }
    PlaceChildren();

    const Vec2 preferred(*PreferredSize(Axis::Horizontal), *PreferredSize(Axis::Vertical));
    // Reaches fitters on this object and groups on its parent, which ask for this wish. The group
    // marks itself too, and so runs again.
    if (std::exchange(_lastPreferred, preferred) != preferred) Layout::MarkDirty(GetObject());
}

}  // namespace Engine
