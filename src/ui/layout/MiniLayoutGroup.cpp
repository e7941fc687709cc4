/*
 * Measures the counted children along a line, sets the group's own size from that, and places the
 * children one after another from the starting edge. ReComposition keeps the order this needs,
 * since placing reads the rectangle that sizing has just set. Both steps collect the children
 * through the same filter, so they agree on which ones take up room.
 */
#include "ui/layout/MiniLayoutGroup.h"

#include "engine/scene/ComponentTypes.h"

namespace Velmora {
namespace {

using Engine::Object;
using Engine::RectTransform;
using Engine::Vec2;

const Engine::Registered<MiniHorizontalLayoutGroup> registeredRow;
const Engine::Registered<MiniVerticalLayoutGroup> registeredColumn;

}  // namespace

void MiniLayoutGroup::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional("padding", _padding);
    fields.Optional("ignoreDiactiveChild", _ignoreDiactiveChild);
}

void MiniLayoutGroup::ReComposition(bool center) {
    ReSize();
    ReLayoutChilds(center);
}

std::vector<Object*> MiniLayoutGroup::CountedChildren() const {
    std::vector<Object*> counted;
    for (const auto& child : GetObject().Children()) {
        // A child on its way to destruction can still be in the list and would leave a hole.
        // ActiveSelf looks at the child's own switch, so a group under a hidden parent can still
        // be laid out.
        if (child->IsBeingDestroyed() || (_ignoreDiactiveChild && !child->ActiveSelf())) continue;
        counted.push_back(child.get());
    }
    return counted;
}

void MiniLinearLayoutGroup::Describe(Engine::Fields& fields) {
    MiniLayoutGroup::Describe(fields);
    fields.Optional("spacing", _spacing);
}

Vec2 MiniLinearLayoutGroup::LineLength() const {
    const std::vector<Object*> children = CountedChildren();
    // The empty case stands apart because size() - 1 would wrap around at zero. Both axes receive
    // the gaps, and each caller reads its own: widths of 100 and 50 with a spacing of 10 give 160.
    Vec2 length(children.empty() ? 0 : _spacing * static_cast<float>(children.size() - 1));
    for (const Object* child : children) length += child->Transform().SizeDelta();
    return length;
}

void MiniHorizontalLayoutGroup::ReSize() {
    Transform().SetSizeDelta(Vec2(LineLength().x, Transform().SizeDelta().y) + Padding().Total());
}

void MiniHorizontalLayoutGroup::ReLayoutChilds(bool center) {
    const Engine::Rect area = Transform().LocalRect();
    float left = area.Min().x + Padding().left;
    for (Object* child : CountedChildren()) {
        RectTransform& rect = child->Transform();
        const float width = rect.SizeDelta().x;
        // The local position places the pivot, not the edge. A child 80 wide with its pivot at 0.5
        // and its left edge at 10 goes to 50.
        rect.SetLocalPosition({left + width * rect.Pivot().x, center ? area.Center().y : rect.LocalPosition().y});
        left += width + Spacing();
    }
}

void MiniVerticalLayoutGroup::ReSize() {
    Transform().SetSizeDelta(Vec2(Transform().SizeDelta().x, LineLength().y) + Padding().Total());
}

void MiniVerticalLayoutGroup::ReLayoutChilds(bool center) {
    const Engine::Rect area = Transform().LocalRect();
    float top = area.Max().y;
    for (Object* child : CountedChildren()) {
        RectTransform& rect = child->Transform();
        const float height = rect.SizeDelta().y;
        // The pivot counts from the bottom, so the rest of the height lies above it: at a height
        // of 40 and a pivot of 0.25, it goes 30 below the child's top edge.
        rect.SetLocalPosition({center ? area.Center().x : rect.LocalPosition().x, top - height * (1 - rect.Pivot().y)});
        top -= height + Spacing();
    }
}

}  // namespace Velmora
