/*
 * Joins the dialogs and the HUD to the ads, economy and tracking services. A video request passes
 * one gate, then goes either straight to the player or to the loading dialog, with the same
 * listener on both paths. The countdown texts share `ClockParts` and differ in padding, in dropped
 * units and in what they write below a minute. The officer price check and the running check each
 * rest on one private helper, so the question and its percentage agree on which price is high.
 */
#include "ui/services/DialogUtils.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "ads/AdsMediationService.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "dialogs/bonus/UIAdsLoadingDialog.h"
#include "dialogs/notices/UINotificationDialog.h"
#include "economy/BusinessService.h"
#include "economy/business/Business.h"
#include "economy/goals/GoalService.h"
#include "economy/goals/MainGoalStrategy.h"
#include "economy/prestige/Angel.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/records/UserData.h"
#include "ui/audio/AudioService.h"
#include "ui/dialog/UIManager.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/PrefabSetting.h"

namespace Velmora::DialogUtils {
namespace {

using namespace std::chrono_literals;

// {0} takes the price and {1} the share. The percent sign is part of the text, so the share must
// arrive as 0 to 100.
constexpr std::string_view HighPriceQuestion =
    "Are you sure to spend {0} Officers(<color=#e1762e>{1:0.##}%</color> of your current Officers)?";
constexpr float HighPriceButtonTextSize = 50;

/// The hours are not limited to a day.
struct ClockParts {
    // Negative spans become zero here and fractions of a second are cut off. For example, 93784.9
    // seconds give 26 hours, 3 minutes and 4 seconds.
    explicit ClockParts(TimeSpan span) {
        const std::chrono::hh_mm_ss parts(std::max(span, TimeSpan::zero()));
        hours = parts.hours().count();
        minutes = parts.minutes().count();
        seconds = parts.seconds().count();
    }

    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

std::string SecondsWithDecimals(TimeSpan span) {
    return FormatNumber(TimeUtils::TotalSeconds(span), "F2");
}

// An empty pointer counts as not running, so the result of a lookup by id can be passed in
// unchecked.
bool IsRunning(const std::shared_ptr<Business>& business) {
    return business && (business->HasAutoCollect() || business->IsProducing());
}

bool IsHighAngelPrice(const BigNumber& price) {
    return BusinessService::Instance().GetAngel().IsHighAngelPrice(price);
}

}  // namespace

void ShowAdsOrLoading(const std::string& places, std::function<void()> onGetReward) {
    AdListener listener;
    // Pausing and unpausing form a pair: the dismissal restores the sound whether or not a reward
    // was earned, and does so before the reward callback runs.
    listener.OnAdWillPlay = [](const std::string&, const std::string&) { AudioService::Instance().PauseAudio(); };
    listener.OnAdDismiss = [onGetReward = std::move(onGetReward)](const std::string&, const std::string&,
                                                                  bool hasReward) {
        AudioService::Instance().UnPauseAudio();
        if (hasReward && onGetReward) onGetReward();
    };
    ShowAdsOrLoading(places, std::move(listener));
}

void ShowAdsOrLoading(const std::string& places, AdListener adListener) {
    AdsMediationService& ads = AdsMediationService::Instance();
    // This comes before everything else, so an ignored request neither replaces the listener in
    // use nor is tracked as a click.
    if (ads.IsShowingAd() || UIManager::Instance().GetDialog(DialogID::DialogID_UIAdsLoadingDialog)) return;

    if (ads.CanShowVideoAd(places)) {
        ads.ShowVideo(places, std::move(adListener));
    } else {
        UIManager::Instance()
            .ShowDialogSync<UIAdsLoadingDialog>(DialogID::DialogID_UIAdsLoadingDialog)
            .SetUp(places, std::move(adListener));
    }
    // Both events are sent for a started video and for an opened loading dialog alike, so they
    // count requests, not videos seen.
    TrackService::Instance().LogEvent("click_video_by_AdsPosition", TrackHelper::CommonEventKey, places);
    KorbEventTrackHelper::Get("click_video").AdPlace(places).Send();
}

std::string TimeSpanToHMSString(TimeSpan span) {
    constexpr int HoursInADay = 24;
    const ClockParts time(span);
    // The remainder keeps the hours at two digits: 26 hours come out as "02:00:00".
    return fmt::format("{:02}:{:02}:{:02}", time.hours % HoursInADay, time.minutes, time.seconds);
}

std::string LeftTimeToString(TimeSpan span) {
    const ClockParts time(span);
    if (span >= 1h) return fmt::format("{}h{}m{}s", time.hours, time.minutes, time.seconds);
    if (span >= 1min) return fmt::format("{}m{}s", time.minutes, time.seconds);
    // Half a second still gives "0s"; only a span of zero or less gives the empty text.
    return span > TimeSpan::zero() ? fmt::format("{}s", time.seconds) : std::string();
}

std::string TimeSpanToString(TimeSpan span) {
    const ClockParts time(span);
    if (span >= 1h) return fmt::format("{}:{}:{}", time.hours, time.minutes, time.seconds);
    if (span >= 1min) return fmt::format("{}:{}", time.minutes, time.seconds);
    // Below a minute the text is made from the span itself, because `ClockParts` has already lost
    // the decimals.
    return SecondsWithDecimals(span);
}

std::string TimeSpanToString2(TimeSpan span) {
    const ClockParts time(span);
    if (span >= 1h) return TimeSpanToHMSString(span);
    if (span >= 1min) return fmt::format("{:02}:{:02}", time.minutes, time.seconds);
    return SecondsWithDecimals(span);
}

std::string BonusTypeStr(BonusType bonusType) {
    switch (bonusType) {
        case BonusType::RevenueProfit:
            return "Profit";
        case BonusType::SpeedProfit:
            return "Speed";
        case BonusType::CostProfit:
            return "Cost";
    }
    // Reached by a value that is none of the cases above.
    return "unknown";
}

bool CheckShowAngelHighPriceNotification(const BigNumber& originPrice, std::function<void()> onConfirm) {
    // Answering false before any dialog opens is what lets the caller buy at once without the
    // question appearing.
    if (!IsHighAngelPrice(originPrice)) return false;

    auto& dialog = UIManager::Instance().ShowDialogSync<UINotificationDialog>(DialogID::DialogID_UINotificationDialog);
    // The content is created under the dialog's own object and gets its text before `Setup`
    // receives it.
    Engine::Object& content = ViewSettings().GetPrefabSetting().NotEnoughContentPrefab.Instantiate(dialog.GetObject());
    // From a fraction to a percentage: a price of 30 with 120 officers is 0.25, shown as 25.
    const float percent = AngelHighPricePercent(originPrice) * 100;
    content.GetComponentInChildren<Engine::Text>()->SetText(FormatText(HighPriceQuestion, originPrice, percent));
    dialog.Setup(content, "", "Alrighty!", HighPriceButtonTextSize, std::move(onConfirm));
    return true;
}

float AngelHighPricePercent(const BigNumber& originPrice) {
    // Asks the same question as the notification, so a price that raises no dialog has a share of
    // 0 and the division is skipped.
    if (!IsHighAngelPrice(originPrice)) return 0;
    return originPrice.Divide01(Player().CurrentUserVariedData().AlreadyGotAngelAmount());
}

bool HasCompleteAllMainTask() {
    // The goals count as complete once the strategy has no current main goal to offer.
    return !GoalService::Instance().GetMainGoalStrategy().MainGoalItem();
}

bool HasAutoCollectBusiness() {
    return BusinessService::Instance().HasAutoCollectBusiness();
}

bool HasRunningBusiness() {
    return std::ranges::any_of(BusinessService::Instance().AllBusinesses(), IsRunning);
}

bool IsRelativeEffectRevenuePerSec(int id) {
    return id == AllBusinessesId ? HasRunningBusiness() : IsRunning(BusinessService::Instance().FindBusinessById(id));
}

}  // namespace Velmora::DialogUtils
