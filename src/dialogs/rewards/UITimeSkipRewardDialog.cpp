/*
 * Shows the cash of a time skip and fades away by itself after 4 seconds, or sooner on a tap. Two
 * timers start in OnInit: _autoClose holds the pending fade, and _countDown makes the close button
 * work only after 1.5 seconds. Both are killed on recycling, so that neither calls into a dialog
 * that has been put away.
 */
#include "dialogs/rewards/UITimeSkipRewardDialog.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "foundation/numbers/NumberText.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/dialog/UIManager.h"

namespace Velmora {
namespace {

const Engine::Registered<UITimeSkipRewardDialog> registered;

constexpr int HoursPerDay = 24;
// In seconds.
constexpr float OpenCloseTime = 1.5F;
constexpr float CloseTime = 4;
constexpr float FadeTime = 0.1F;

constexpr std::string_view CashFormat =
    "<color=#000000><size=-20>Get:</size></color>\n<voffset=0.1em><sprite=0></voffset> {0}";

}  // namespace

void UITimeSkipRewardDialog::Show(int timeSkipTime, const BigNumber& moneyAmount) {
    UIManager::Instance().ShowDialogSync<UITimeSkipRewardDialog>(DialogID::DialogID_UITimeSkipRewardDialog,
                                                                 {timeSkipTime, moneyAmount});
}

void UITimeSkipRewardDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("moneyDown", _moneyDown);
    fields.Required("dialogView", _dialogView);
    fields.Required("closeBtn", _closeBtn);
    fields.Required("tipTMP", _tipTMP);
    fields.Required("cashRewardTMP", _cashRewardTMP);
}

void UITimeSkipRewardDialog::OnInit() {
    _tipTMP->SetText(Tip());
    _cashRewardTMP->SetText(FormatText(CashFormat, Data().moneyAmount));
    FadeOutAfter(CloseTime);
    _countDown = Engine::Tweens::Wait(*this, OpenCloseTime).OnComplete([this] { AllowClosing(); });
    _moneyDown->Play();
}

void UITimeSkipRewardDialog::OnRecycle() {
    _autoClose.Kill();
    _countDown.Kill();
}

std::string UITimeSkipRewardDialog::Tip() const {
    const int hours = Data().timeSkipTime;
    // The division counts whole days, so 48 hours read as 2 days. Exactly 24 has its own text in
    // the singular, and anything less is given in hours.
    if (hours > HoursPerDay) return FormatText("After a sleep, you get {0} days of profits:", hours / HoursPerDay);
    if (hours == HoursPerDay) return "After a sleep, you get 1 day of profits:";
    return FormatText("After a sleep, you get {0} hours of profits:", hours);
}

void UITimeSkipRewardDialog::AllowClosing() {
    _closeBtn->onClick.Subscribe(*this, [this] { FadeOutAfter(0); });
}

void UITimeSkipRewardDialog::FadeOutAfter(float seconds) {
    // Only one fade may be pending: without this, a tap at 2 seconds would leave the one set for 4
    // seconds running as well.
    _autoClose.Kill();
    _autoClose = Engine::Tweens::Fade(*_dialogView, 0, FadeTime).SetDelay(seconds).OnComplete([this] { Close(); });
}

}  // namespace Velmora
