/*
 * Offers the last day's reward of the previous period once more, for a video. OnInit shows that
 * day as missed and binds the two buttons. Claiming plays the video and then runs OnGetAdRewards,
 * which takes the reward from the calendar and replaces this dialog with the regular check-in one.
 * Closing tells the calendar to skip the offer instead.
 */
#include "dialogs/checkin/UISupplementaryCheckinDialog.h"

#include "ads/AdPlace.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "dialogs/checkin/CheckInSupport.h"
#include "dialogs/checkin/CheckinElement.h"
#include "economy/rewards/DailyCheckIn.h"
#include "engine/scene/ComponentTypes.h"
#include "foundation/numbers/NumberText.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/dialog/UIManager.h"
#include "ui/services/DialogUtils.h"

namespace Velmora {
namespace {

const Engine::Registered<UISupplementaryCheckinDialog> registered;

constexpr int LastDay = DailyCheckIn::PeriodDay;

// A free function with a handle, because the dialog may be gone when the video ends. The reward is
// granted and reported in that case too.
void OnGetAdRewards(const Engine::Handle<DialogBase>& offer) {
    DailyCheckIn& calendar = RequireCheckIn();
    const std::optional<RewardItem> reward = calendar.ReplenishmentLastPeriod();
    // Without a reward the offer stays open and nothing is reported.
    if (!reward) return;

    TrackService::Instance().LogEvent("get_reward_daily_checkin", TrackHelper::CommonEventKey,
                                      FormatText("replenishment_{0}", calendar.GetCheckInInfo().TodayInPeriod));
    TrackCheckInReward("regain_7", LastDay);
    // The calendar opens only in place of an offer that is still on screen, so a player who has
    // already left it is not interrupted.
    if (offer && !offer->IsClosed()) {
        offer->Close();
        UIManager::Instance().ShowDialogSync(DialogID::DialogID_UICheckinDialog);
    }
    // Last, so that the calendar does not hide it.
    PlayCheckInReward(*reward);
}

}  // namespace

void UISupplementaryCheckinDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("lastDayCheckinElements", _lastDayCheckinElements);
    fields.Required("closeButton", _closeButton);
    fields.Required("claimButton", _claimButton);
}

void UISupplementaryCheckinDialog::OnInit() {
    _lastDayCheckinElements->Setup({.viewState = CheckInViewState::Replenishment,
                                    .checkInReward = RequireCheckIn().ReplenishmentRewardInfo().value(),
                                    .dayInPeriod = LastDay,
                                    .supplementaryCheckIn = {}});
    _closeButton->Bind(*this, [this] { OnClickClose(); });
    _claimButton->Bind(*this, [this] { OnClickClaim(); });

    KorbEventTrackHelper::Get("show_regain_7days_page").Send();
    KorbEventTrackHelper::Get("show_video_page").AdPlace(AdPlace::ReplenishmentCheckInDay7).Send();
}

void UISupplementaryCheckinDialog::OnClickClaim() {
    DialogUtils::ShowAdsOrLoading(AdPlace::ReplenishmentCheckInDay7,
                                  [offer = Engine::Handle<DialogBase>(this)] { OnGetAdRewards(offer); });
    // Counts the click itself, whether or not the video leads to a reward.
    KorbEventTrackHelper::Get("click_regain_7days").Send();
}

void UISupplementaryCheckinDialog::OnClickClose() {
    // Only this button skips the offer. The Close after a successful claim does not pass through
    // here.
    RequireCheckIn().SkipCheckIn();
    Close();
    KorbEventTrackHelper::Get("click_notregain_7days").Send();
}

}  // namespace Velmora
