// The part of BusinessService that pays for the time away.

#include "ads/AdsMediationService.h"
#include "economy/BusinessService.h"
#include "economy/GameTime.h"
#include "economy/Progress.h"
#include "economy/business/Business.h"
#include "economy/goals/GoalService.h"

namespace Velmora {

void BusinessService::OnPause(bool paused) {
    if (paused) return;
    // The time that a video takes is no absence: the cycles catch up on the clock, one a frame. That is too slow for a
    // player who left in the middle of it, whose next purchase would skip the rest.
    constexpr std::chrono::minutes LongestVideo{2};
    const bool wasBrief = GameTime::Now() - Progress().LastActiveInfo.LastActiveTime() <= LongestVideo;
    if (!wasBrief || !AdsMediationService::Instance().IsShowingAd()) ResumeBusiness();
}

void BusinessService::ResumeBusiness() {
    LastActiveInfo& lastActive = Progress().LastActiveInfo;
    const DateTime leftAt = lastActive.LastActiveTime();

    BigNumber total;
    for (const auto& business : _allBusinesses) {
        if (!business->IsBuilt()) continue;
        const bool earnsWhileAway = business->HasAutoCollect() && leftAt != MinDateTime;
        const auto missed = earnsWhileAway ? business->GetMissedRevenueInfo(GameTime::Now()) : std::nullopt;
        if (missed) {
            total.Add(missed->missedRevenue);
            business->AwayResumeBusiness(*missed);
        } else if (_firstTimeResumeBusiness) {
            business->StartProduction(false);
        }
    }

    _awayReward.reset();
    if (!total.IsZero()) {
        const TimeSpan timeAway = std::chrono::round<std::chrono::milliseconds>(GameTime::Now() - leftAt);
        PayAwayReward({.AwayTimeSpan = timeAway, .AwayCashAmount = total});
    }

    lastActive.LastActiveTime = MinDateTime;
    lastActive.LastDoubleCashEndTime = MinDateTime;
    lastActive.LastSpeedUpEndTime = MinDateTime;
    _firstTimeResumeBusiness = false;
}

void BusinessService::PayAwayReward(const AwayReward& reward) {
    _awayReward = reward;
    Player().AddCurrency(Currency::Cash, reward.AwayCashAmount, "unknown");
    if (!AdsMediationService::Instance().IsShowingAd()) {
        _tempAwayReward = reward;
        GoalService::Instance().OnObtainOfflineReward();
    }
    OnObtainedAwayReward.Raise(reward);
}

void BusinessService::ClaimDoubleOfflineReward() {
    if (_tempAwayReward) return ClaimDoubleOfflineReward(*_tempAwayReward);
    GoalService::Instance().OnObtainOfflineDoubleReward();
}

void BusinessService::ClaimDoubleOfflineReward(const AwayReward& shown) {
    Player().AddCurrency(Currency::Cash, shown.AwayCashAmount, "unknown");
    GoalService::Instance().OnObtainOfflineDoubleReward();
}

}  // namespace Velmora
