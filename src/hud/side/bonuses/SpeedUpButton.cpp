/*
 * Claims speed-up straight from a tap, with no dialog, and shows the remaining time on its label.
 * OnButtonClicked only acts on the bonus; the label follows through the subscription made in
 * RegisterEvents. Initialized puts the present state on the label before it shows the button.
 */
#include "hud/side/bonuses/SpeedUpButton.h"

#include "economy/bonuses/BaseTimedBonus.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/records/UserData.h"
#include "hud/side/bonuses/LongBonus.h"
#include "ui/services/DialogUtils.h"

namespace Velmora {
namespace {

const Engine::Registered<SpeedUpButton> registered;

BaseTimedBonus& Bonus() {
    return LongBonus::SpeedUp.Model();
}

}  // namespace

void SpeedUpButton::Describe(Engine::Fields& fields) {
    SideButton::Describe(fields);
    fields.Required("countDownTMP", _countDownTMP);
}

void SpeedUpButton::Initialized() {
    // Returning here leaves the tap unbound and calls neither Show nor Hide, so the visibility
    // stays as it was.
    if (!Player().FeatureSwitcher.IsSpeedUpUnlocked()) return;
    BindTap();
    OnSpeedupStateUpdate(Bonus().Enable());
    Show();
}

void SpeedUpButton::OnButtonClicked() {
    Bonus().Claim();
}

void SpeedUpButton::RegisterEvents() {
    Bonus().OnStateUpdate.Subscribe(*this, [this](BaseTimedBonus&, bool active) { OnSpeedupStateUpdate(active); });
}

void SpeedUpButton::OnSpeedupStateUpdate(bool active) {
    if (active) {
        _refreshTask.Start([this] { _countDownTMP->SetText(DialogUtils::LeftTimeToString(Bonus().RemainTimeSpan())); });
    } else {
        _refreshTask.Stop();
        _countDownTMP->SetText("");
    }
}

}  // namespace Velmora
