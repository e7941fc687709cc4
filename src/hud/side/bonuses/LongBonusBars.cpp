/*
 * Shows one long bonus in a top bar. InitMenuBar applies the present state and binds the add
 * button, the subscription feeds later changes into OnStateUpdate, and while the bonus runs a loop
 * calls RefreshTime. The record passed to the constructor is what tells the two bars apart.
 */
#include "hud/side/bonuses/LongBonusBars.h"

#include "economy/bonuses/BaseTimedBonus.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/services/DialogUtils.h"

namespace Velmora {
namespace {

const Engine::Registered<DoubleCashBar> registeredDoubleCash;
const Engine::Registered<SpeedUpBar> registeredSpeedUp;

}  // namespace

void LongBonusBar::InitMenuBar() {
    HUDTopMenuBar::InitMenuBar();
    OnStateUpdate(_bonus.Model().Enable());
    // WhileAlive guards the callback because the video can finish after the bar is gone.
    _addButton->Bind(*this, [this] { _bonus.OpenClaimDialog(WhileAlive(*this, [this] { RefreshTime(); })); });
}

void LongBonusBar::RegisterEvent() {
    _stateUpdates =
        _bonus.Model().OnStateUpdate.Subscribe([this](BaseTimedBonus&, bool active) { OnStateUpdate(active); });
}

void LongBonusBar::OnRecycle() {
    HUDTopMenuBar::OnRecycle();
    _refreshTask.Stop();
}

void LongBonusBar::OnStateUpdate(bool active) {
    if (active) {
        _refreshTask.Start([this] { RefreshTime(); });
    } else {
        _refreshTask.Stop();
        if (_dataTMP) _dataTMP->SetText(DialogUtils::ZERO_HMS_TIME);
    }
    RefreshLightTweenState(!active);
}

void LongBonusBar::RefreshTime() {
    if (_dataTMP) _dataTMP->SetText(DialogUtils::TimeSpanToHMSString(_bonus.Model().RemainTimeSpan()));
}

}  // namespace Velmora
