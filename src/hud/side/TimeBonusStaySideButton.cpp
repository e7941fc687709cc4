/*
 * Keeps a button visible and switches its content with the state of a bonus. Initialized fetches
 * the bonus, applies its present state through Refresh and then subscribes, so later changes reach
 * the same OnStateUpdate. While the bonus runs, a loop rewrites the time left; when it is idle,
 * the loop is stopped and the caption takes its place.
 */
#include "hud/side/TimeBonusStaySideButton.h"

#include "economy/bonuses/BaseTimedBonus.h"
#include "engine/canvas/Image.h"
#include "engine/text/Text.h"
#include "ui/services/DialogUtils.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/UIColorSetting.h"

namespace Velmora {

void TimeBonusStaySideButton::Describe(Engine::Fields& fields) {
    SideButton::Describe(fields);
    fields.Required("countDownText", _countDownText);
    fields.Optional("lightBg", _lightBg);
    fields.Required("tintBg", _tintBg);
}

void TimeBonusStaySideButton::Initialized() {
    BindTap();
    _timeBonus = &InitTimeBonus();
    Refresh();
    _timeBonus->OnStateUpdate.Subscribe(*this, [this](BaseTimedBonus&, bool active) { OnStateUpdate(active); });
    Show();
}

void TimeBonusStaySideButton::Refresh() {
    // The bonus is null until Initialized has set it, and a subclass may skip that step; Refresh
    // then does nothing.
    if (_timeBonus) OnStateUpdate(_timeBonus->Enable());
}

void TimeBonusStaySideButton::OnStateUpdate(bool active) {
    if (active) {
        _refreshTask.Start([this] { RefreshTimeRemainDisplay(); });
    } else {
        _refreshTask.Stop();
        _countDownText->SetText(IdleStateName());
    }
    _tintBg->SetColor(ViewSettings().GetUIColorSetting().SideStayBonusBgColor(active));
    _glow.Set(_lightBg, !active);
}

void TimeBonusStaySideButton::RefreshTimeRemainDisplay() {
    _countDownText->SetText(DialogUtils::TimeSpanToHMSString(_timeBonus->RemainTimeSpan()));
}

}  // namespace Velmora
