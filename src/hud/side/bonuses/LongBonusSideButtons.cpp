/*
 * Sends a tap on a long bonus to its claim dialog, and refreshes the button after each successful
 * video if it still exists.
 */
#include "hud/side/bonuses/LongBonusSideButtons.h"

#include "engine/scene/ComponentTypes.h"
#include "foundation/records/UserData.h"

namespace Velmora {
namespace {

const Engine::Registered<DoubleCashSideButton> registeredDoubleCash;
const Engine::Registered<SpeedUpSideButton> registeredSpeedUp;

}  // namespace

void LongBonusSideButton::OnButtonClicked() {
    _bonus.OpenClaimDialog(WhileAlive(*this, [this] { Refresh(); }));
}

void SpeedUpSideButton::Initialized() {
    // Leaving here also skips the tap binding and the bonus lookup, so Refresh does nothing.
    if (!Player().FeatureSwitcher.IsSpeedUpUnlocked()) return Hide();
    LongBonusSideButton::Initialized();
}

}  // namespace Velmora
