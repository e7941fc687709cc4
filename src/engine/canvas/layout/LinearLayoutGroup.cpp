/*
 * Places children one after another along the group's direction, and aligns or stretches them
 * across it. SizeOf supplies the sizes along the line for both PreferredSize and PlaceAlong, so
 * the line takes up the room that was asked for.
 */
#include "engine/canvas/layout/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

const Registered<HorizontalLayoutGroup> registeredHorizontal;
const Registered<VerticalLayoutGroup> registeredVertical;

}  // namespace

void LinearLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional("spacing", _spacing);
    fields.Optional("controlChildWidth", _controlChildWidth);
    fields.Optional("controlChildHeight", _controlChildHeight);
}

void LinearLayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    MarkDirty();
}

std::optional<float> LinearLayoutGroup::PreferredSize(Axis axis) {
    const std::vector<Object*>& members = Members();
    // Along the line sizes add up, and across it the largest counts. Widths of 50 and 70 with
    // spacing 10 and no padding make 130 in a horizontal group and 70 in a vertical one.
    float size = axis == _direction ? Gaps(members.size()) : 0;
    for (const Object* child : members) {
        const float childSize = SizeOf(*child, axis);
        size = axis == _direction ? size + childSize : std::max(size, childSize);
    }
    return size + Along(axis, Padding().Total());
}

/// Widths come first, because the height of a text depends on its width.
void LinearLayoutGroup::PlaceChildren() {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        if (axis == _direction) {
            PlaceAlong();
        } else {
            PlaceAcross(axis);
        }
    }
}

void LinearLayoutGroup::PlaceAlong() {
    // PreferredSize includes the padding, which AlignedStart adds itself, so it is taken off
    // first. The call also refills the member list, so the loop must fetch the list after it.
    float start = AlignedStart(_direction, *PreferredSize(_direction) - Along(_direction, Padding().Total()));
    for (Object* child : Members()) {
        const float size = SizeOf(*child, _direction);
        Place(*child, _direction, start, size);
        start += size + _spacing;
    }
}

void LinearLayoutGroup::PlaceAcross(Axis axis) {
    for (Object* child : Members()) {
        const float size = Controls(axis) ? InnerSize(axis) : SizeOf(*child, axis);
        Place(*child, axis, AlignedStart(axis, size), size);
    }
}

bool LinearLayoutGroup::Controls(Axis axis) const {
    return axis == Axis::Horizontal ? _controlChildWidth : _controlChildHeight;
}

float LinearLayoutGroup::SizeOf(const Object& child, Axis axis) const {
    return Controls(axis) ? Layout::PreferredSize(child, axis) : Along(axis, child.Transform().Size());
}

float LinearLayoutGroup::Gaps(size_t count) const {
    // The count is unsigned, so an empty group must not reach count - 1, which would wrap round to
    // a huge number.
    return count == 0 ? 0 : _spacing * static_cast<float>(count - 1);
}

}  // namespace Engine
