/*
 * Claims double cash straight from a tap and shows its remaining time. The tap does not touch the
 * label: Claim acts on the bonus, and the label follows through the OnStateUpdate subscription.
 * Initialized applies the present state itself rather than wait for an event.
 */
#include "hud/side/bonuses/DoubleCashButton.h"

#include "economy/bonuses/BaseTimedBonus.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "hud/side/bonuses/LongBonus.h"
#include "ui/services/DialogUtils.h"

namespace Velmora {
namespace {

const Engine::Registered<DoubleCashButton> registered;

BaseTimedBonus& Bonus() {
    return LongBonus::DoubleCash.Model();
}

}  // namespace

void DoubleCashButton::Describe(Engine::Fields& fields) {
    HudBottomButton::Describe(fields);
    fields.Required("countDownTMP", _countDownTMP);
}

void DoubleCashButton::Initialized() {
    HudBottomButton::Initialized();
    OnDoubleCashStateUpdate(Bonus().Enable());
}

void DoubleCashButton::OnButtonClicked() {
    HudBottomButton::OnButtonClicked();
    Bonus().Claim();
}

void DoubleCashButton::RegisterEvents() {
    // Kept in a member because UnRegisterEvents ends the subscription by assigning an empty one.
    _stateUpdates =
        Bonus().OnStateUpdate.Subscribe([this](BaseTimedBonus&, bool active) { OnDoubleCashStateUpdate(active); });
}

void DoubleCashButton::OnDoubleCashStateUpdate(bool active) {
    _countDownTMP->SetActive(active);
    if (!active) return _refreshTask.Stop();
    _refreshTask.Start([this] { _countDownTMP->SetText(DialogUtils::LeftTimeToString(Bonus().RemainTimeSpan())); });
}

}  // namespace Velmora
