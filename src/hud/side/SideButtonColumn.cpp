/*
 * Stacks the members from the top with an even gap that shrinks when space runs short.
 * PlaceChildren measures and places them, then hands the end of the last button to EndChainAt,
 * which fits the chain and decides on the ball.
 */
#include "hud/side/SideButtonColumn.h"

#include <algorithm>

#include "engine/scene/ComponentTypes.h"

namespace Velmora {
namespace {

using Engine::Axis;

const Engine::Registered<SideButtonColumn> registered;

/// Without its ball, the chain ends this far up behind the last button.
constexpr float HiddenChainEnd = 60;

}  // namespace

void SideButtonColumn::Describe(Engine::Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Required("maxSpacing", _maxSpacing);
    fields.Required("chain", _chain);
    fields.Required("ball", _ball);
}

// Reports the current size, so the buttons never resize the column.
std::optional<float> SideButtonColumn::PreferredSize(Axis axis) {
    return Along(axis, Transform().Size());
}

float SideButtonColumn::HeightOfMembers() {
    float height = 0;
    for (const Engine::Object* member : Members()) height += member->Transform().Size().y;
    return height;
}

void SideButtonColumn::PlaceChildren() {
    const float spare = InnerSize(Axis::Vertical) - HeightOfMembers();
    const std::vector<Engine::Object*>& members = Members();
    // At least one gap, so that no member or a single one does not lead to a division by zero.
    const float gaps = std::max(1.0F, static_cast<float>(members.size()) - 1);
    // Five buttons of 80 in a height of 500 leave 100 for four gaps, so 25 each unless the maximum
    // is smaller.
    const float spacing = std::min(_maxSpacing, spare / gaps);

    float start = Padding().top;
    float lastButtonEnd = start;
    for (Engine::Object* member : members) {
        const Engine::Vec2 size = member->Transform().Size();
        Place(*member, Axis::Horizontal, AlignedStart(Axis::Horizontal, size.x), size.x);
        Place(*member, Axis::Vertical, start, size.y);
        // A member without height does not lengthen the chain.
        if (size.y > 0) lastButtonEnd = start + size.y;
        start += size.y + spacing;
    }
    EndChainAt(lastButtonEnd);
}

void SideButtonColumn::EndChainAt(float lastButtonEnd) {
    const float ballStart = lastButtonEnd + _maxSpacing;
    const bool ballFits = ballStart + _ball->Transform().Size().y <= Transform().Size().y;
    _ball->SetActive(ballFits);
    _chain->Transform().SetSize(Axis::Vertical, ballFits ? ballStart : lastButtonEnd - HiddenChainEnd);
}

}  // namespace Velmora
