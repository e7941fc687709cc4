/*
 * Opens the angel dialog and keeps the red dot current by polling on a timer instead of listening
 * for an event.
 */
#include "hud/buttons/ClaimButton.h"

#include "dialogs/prestige/UIAngelDialog.h"
#include "economy/BusinessService.h"
#include "economy/prestige/Angel.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/dialog/UIManager.h"

namespace Velmora {
namespace {

const Engine::Registered<ClaimButton> registered;

constexpr double RefreshSeconds = 5;

// The unlock is tested first, so the claim info is read only once claiming is unlocked.
bool IsPerfectClaim() {
    const Angel& angel = BusinessService::Instance().GetAngel();
    return angel.IsClaimAngelUnlocked() && angel.GetAngelClaimInfo().IsPerfectClaim;
}

}  // namespace

void ClaimButton::Initialized() {
    HudBottomButton::Initialized();
    _redDotLoop.Start([this] { ShowRedDot(IsPerfectClaim()); }, RefreshSeconds);
}

// Ends both the timer and the subscriptions made by the base class; Initialized sets them up
// again.
void ClaimButton::OnRecycle() {
    _redDotLoop.Stop();
    StopListening();
}

void ClaimButton::ShowDialog() {
    UIManager::Instance().ShowDialogSync<UIAngelDialog>(DialogID::DialogID_UIAngelDialog,
                                                        &BusinessService::Instance().GetAngel());
}

}  // namespace Velmora
