/*
 * Adds a cooldown to pointer clicks: each one that gets through restarts a countdown that OnFrame
 * runs down, and clicks are dropped until it is spent. Direct calls to Press are not held back.
 */
#include "ui/buttons/UICdButtonPro.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"

namespace Velmora {
namespace {
const Engine::Registered<UICdButtonPro> registered;
}

void UICdButtonPro::Describe(Engine::Fields& fields) {
    UIButtonPro::Describe(fields);
    fields.Required("cdTime", _cdTime);
}

void UICdButtonPro::OnPointerClick(const Engine::PointerEventData& /*event*/) {
    if (_curCdTime > 0) return;
    Press();
    _curCdTime = _cdTime;
}

void UICdButtonPro::OnFrame() {
    if (_curCdTime > 0) _curCdTime -= Engine::Time::Delta();
}

}  // namespace Velmora
