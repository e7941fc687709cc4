/*
 * Shows the week's calendar and carries out its claims. RenderDays turns the calendar's info and
 * the reward table into one view model per day, and it runs on opening and again whenever the
 * calendar reports a refresh. Today is claimed by the dialog's own button through CheckIn, while a
 * missed day calls SupplementaryCheckIn, which grants it after a video. In both cases the calendar
 * decides first, and the day's element is marked only if it agrees.
 */
#include "dialogs/checkin/UICheckinDialog.h"

#include <algorithm>

#include "ads/AdPlace.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "dialogs/checkin/CheckInSupport.h"
#include "dialogs/checkin/CheckinElement.h"
#include "economy/rewards/DailyCheckIn.h"
#include "economy/rewards/RewardUtils.h"
#include "engine/scene/ComponentTypes.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/tables/DataManager.h"
#include "hud/bars/DiamondBar.h"
#include "hud/bars/HeadButton.h"
#include "ui/audio/AudioService.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/services/DialogUtils.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/sound/AudioSetting.h"

namespace Velmora {
namespace {

const Engine::Registered<UICheckinDialog> registered;

bool HasCheckIn(const CheckInInfo& info, int day) {
    return std::ranges::find(info.CheckInDays, day) != info.CheckInDays.end();
}

CheckInViewState StateOf(const CheckInInfo& info, int day) {
    using enum CheckInViewState;
    if (day > info.TodayInPeriod) return Incoming;
    // Today rests on CanCheckInToday and not on the list of days. With today 4, days 1 and 3 in
    // the list and nothing left to claim, day 2 is Replenishment and days 1, 3 and 4 are Claimed.
    if (day == info.TodayInPeriod) return info.CanCheckInToday ? Current : Claimed;
    return HasCheckIn(info, day) ? Claimed : Replenishment;
}

void TrackDay(std::string_view eventName, std::string_view format, int day) {
    TrackService::Instance().LogEvent(eventName, TrackHelper::CommonEventKey, FormatText(format, day));
}

void TrackOpening(const CheckInInfo& info) {
    // "1Y2N3TN": day 1 is claimed, day 2 is not, and neither is day 3, which is today.
    std::string pageState;
    bool hasMissedDay = false;
    // Stops at today, since later days can be neither claimed nor missed yet.
    for (int day = 1; day <= info.TodayInPeriod; ++day) {
        const CheckInViewState state = StateOf(info, day);
        hasMissedDay |= state == CheckInViewState::Replenishment;
        pageState += std::to_string(day);
        if (day == info.TodayInPeriod) pageState += 'T';
        pageState += state == CheckInViewState::Claimed ? 'Y' : 'N';
    }

    TrackDay("show_daily_checkin", "day_{0}", info.TodayInPeriod);
    KorbEventTrackHelper::Get("show_checkin_page").CheckInPageState(pageState).Send();
    // The video offer counts as shown only if at least one day has a regain button.
    if (hasMissedDay) KorbEventTrackHelper::Get("show_video_page").AdPlace(AdPlace::ReplenishmentCheckInDay1_6).Send();
}

void SupplementaryCheckIn(int dayInPeriod, std::function<void()> onCheckIn) {
    // The lambda holds just the day and the callback, not the dialog, so the grant still works if
    // the dialog closes before the video ends.
    DialogUtils::ShowAdsOrLoading(AdPlace::ReplenishmentCheckInDay1_6, [dayInPeriod, onCheckIn = std::move(onCheckIn)] {
        // The calendar may refuse the day. Then nothing is marked as claimed and no reward is
        // reported.
        if (!RequireCheckIn().ReplenishmentDayInPeriod(dayInPeriod)) return;
        onCheckIn();
        TrackDay("get_reward_daily_checkin", "replenishment_{0}", dayInPeriod);
        TrackCheckInReward("regain", dayInPeriod);
    });
}

}  // namespace

void UICheckinDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("allDaysCheckinElements", _allDaysCheckinElements);
    fields.Required("claimButton", _claimButton);
    fields.Required("claimTipTrans", _claimTipTrans);
}

void UICheckinDialog::OnInit() {
    RenderDays();
    _claimButton->Bind(*this, [this] { CheckIn(); });
    // Midnight may pass while it is open.
    RequireCheckIn().OnCheckInInfoRefreshed.Subscribe(*this, [this](DailyCheckIn&) { RenderDays(); });

    if (Engine::Object* background = backgroundTrans()) {
        // The clones hang on the background, so a dialog without one goes without them. OnRecycle
        // destroys them again.
        _diamondBarCloneTuple = CloneableView::Clone<DiamondBar>(*background);
        _headButtonCloneTuple = CloneableView::Clone<HeadButton>(*background);
    }
    TrackOpening(RequireCheckIn().GetCheckInInfo());
}

void UICheckinDialog::OnRecycle() {
    CloneableView::DestroyClone(_diamondBarCloneTuple);
    CloneableView::DestroyClone(_headButtonCloneTuple);
}

void UICheckinDialog::RenderDays() {
    int day = 1;
    // The order of the table sets the day numbers, starting at 1. There must be at least as many
    // elements as rewards, because at() throws on a missing one.
    for (const std::string& reward : DataManager::Instance().LoginAward()) {
        _allDaysCheckinElements.at(day - 1)->Setup({.viewState = StateOf(RequireCheckIn().GetCheckInInfo(), day),
                                                    .checkInReward = RewardUtils::GenerateRewardItem(reward),
                                                    .dayInPeriod = day,
                                                    .supplementaryCheckIn = SupplementaryCheckIn});
        ++day;
    }
    RenderClaimButton();
}

void UICheckinDialog::RenderClaimButton() {
    const bool canCheckIn = RequireCheckIn().GetCheckInInfo().CanCheckInToday;
    // Exactly one of the two is visible: the button while today is open, the tip once it is
    // claimed.
    _claimButton->SetActive(canCheckIn);
    _claimTipTrans->SetActive(!canCheckIn);
}

void UICheckinDialog::CheckIn() {
    // Read once before the claim, so that the event and the element below refer to the same day.
    const int today = RequireCheckIn().GetCheckInInfo().TodayInPeriod;
    TrackDay("get_reward_daily_checkin", "checkin_{0}", today);
    const std::optional<RewardItem> reward = RequireCheckIn().CheckIn();
    // An empty result means that nothing was granted, so the day keeps its look and neither
    // animation nor sound plays.
    if (!reward) return;

    // Days count from 1 and elements from 0, so day 3 is element 2. Only this day and the button
    // need redrawing.
    _allDaysCheckinElements.at(today - 1)->OnNormalCheckIn();
    PlayCheckInReward(*reward);
    RenderClaimButton();
    AudioService::Instance().PlayOneShot(ViewSettings().GetAudioSetting().AchieveClip);
}

}  // namespace Velmora
