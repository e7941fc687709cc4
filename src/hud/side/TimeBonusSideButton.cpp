/*
 * Switches a button between three looks: the offer, the countdown of a running bonus, and hidden.
 * Initialized fetches the bonus and feeds CurrentState into OnStateUpdate, which picks the look.
 * During the countdown a loop calls RefreshCountDown each frame; once the bonus has ended, that
 * method feeds CurrentState back into OnStateUpdate, so the button leaves the countdown by itself.
 */
#include "hud/side/TimeBonusSideButton.h"

#include "economy/GameTime.h"
#include "economy/bonuses/BaseTimedBonus.h"
#include "engine/canvas/Image.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/numbers/Rounding.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/UIColorSetting.h"

namespace Velmora {

void TimeBonusSideButton::Describe(Engine::Fields& fields) {
    SideButton::Describe(fields);
    fields.Required("fill", _fill);
    fields.Required("background", _background);
    fields.Required("countDownText", _countDownText);
    fields.Optional("showSizeY", _showSizeY);
    fields.Optional("countDownSizeY", _countDownSizeY);
}

void TimeBonusSideButton::Initialized() {
    BindTap();
    // The bonus must be in place before OnStateUpdate, which reads it through BonusEnable to
    // choose between countdown and hiding.
    _timeBonus = InitTimeBonus();
    OnStateUpdate(CurrentState());
}

bool TimeBonusSideButton::BonusEnable() const {
    return _timeBonus && _timeBonus->Enable();
}

void TimeBonusSideButton::OnStateUpdate(bool active) {
    // Stopping first means that only the countdown look has a running loop.
    _refreshTask.Stop();
    _stayAnimation.Set(_background->GetObject(), active);
    if (active) {
        ShowOffer();
    } else if (BonusEnable()) {
        ShowCountDown();
    } else {
        Hide();
    }
}

void TimeBonusSideButton::ShowOffer() {
    Show();
    Transform().SetSize(Engine::Axis::Vertical, _showSizeY);
    _countDownText->SetActive(false);
    _fill->SetActive(false);
    _background->SetColor(ViewSettings().GetUIColorSetting().SideButtonDisableBackgroundColor);
    _showupTime = GameTime::Now();
}

void TimeBonusSideButton::ShowCountDown() {
    Show();
    Transform().SetSize(Engine::Axis::Vertical, _countDownSizeY);
    _countDownText->SetActive(true);
    _fill->SetActive(true);
    const UIColorSetting& colors = ViewSettings().GetUIColorSetting();
    _background->SetColor(colors.SideButtonEnableBackgroundColor);
    _fill->SetColor(colors.SideButtonEnableFillColor);
    _refreshTask.Start([this] { RefreshCountDown(); }, RefreshLoop::EveryFrame);
}

void TimeBonusSideButton::RefreshCountDown() {
    if (!BonusEnable()) return OnStateUpdate(CurrentState());

    const double secondsLeft = TimeUtils::TotalSeconds(_timeBonus->RemainTimeSpan());
    // With 15 of 60 seconds left, the fill amount is 0.25.
    _fill->SetFillAmount(static_cast<float>(secondsLeft / TimeUtils::TotalSeconds(_timeBonus->MaxProfitTime())));
    const int wholeSeconds = RoundToInt(secondsLeft);
    // The fill moves each frame, but the text is rebuilt only when the rounded second changes:
    // 14.8 and 14.6 both give 15, so the second of those frames stops here.
    if (wholeSeconds == _shownSeconds) return;
    _shownSeconds = wholeSeconds;
    _countDownText->SetText(FormatText("{0}s", wholeSeconds));
}

}  // namespace Velmora
