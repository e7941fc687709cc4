#include "hud/buttons/ClaimButton.h"

#include "economy/BusinessService.h"
#include "economy/prestige/Angel.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/dialog/UIManager.h"

namespace Velmora {
namespace {

const Engine::Registered<ClaimButton> registered;

constexpr double RefreshSeconds = 5;

bool IsPerfectClaim() {
    const Angel& angel = BusinessService::Instance().GetAngel();
    return angel.IsClaimAngelUnlocked() && angel.GetAngelClaimInfo().IsPerfectClaim;
}

}  // namespace

void ClaimButton::Initialized() {
    HudBottomButton::Initialized();
    _redDotLoop.Start([this] { ShowRedDot(IsPerfectClaim()); }, RefreshSeconds);
}

void ClaimButton::OnRecycle() {
    _redDotLoop.Stop();
    StopListening();
}

void ClaimButton::ShowDialog() {
    // WIRE: open UIAngelDialog with BusinessService::Instance().GetAngel().
}

}  // namespace Velmora
