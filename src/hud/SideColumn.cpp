#include "hud/SideColumn.h"

#include "engine/fields/Fields.h"
#include "engine/scene/ComponentTypes.h"

namespace Velmora {
namespace {

const Engine::Registered<SideColumn> registered;

/// The chain between the last button and the ball. Without the ball it ends as far behind that button.
constexpr float ChainSlack = 50;

}  // namespace

void SideColumn::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("buttons", _buttons);
    fields.Required("chain", _chain);
    fields.Required("ball", _ball);
}

void SideColumn::OnLateFrame() {
    const float room = Transform().Size().y;
    const float wanted = _buttons->Transform().Size().y;
    const float scale = wanted > room ? room / wanted : 1;
    _buttons->Transform().SetLocalScale(scale);

    const bool ballFits = wanted + ChainSlack + _ball->Transform().Size().y <= room;
    _ball->SetActive(ballFits);
    _chain->Transform().SetSize(Engine::Axis::Vertical, wanted * scale + (ballFits ? ChainSlack : -ChainSlack));
}

}  // namespace Velmora
