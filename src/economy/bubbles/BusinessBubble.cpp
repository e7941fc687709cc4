/*
 * Runs a business's bubble and boost on the game clock. `ActiveBubble` waits a random time,
 * `Appear` shows a bubble with a fixed reward, and `Disappear`, on timeout or collection, starts
 * the next wait. Collecting also charges the saved energy, which `ActiveBoosting` spends on a
 * boost that pays at intervals until `EndBoost`. The wait and the stay share one timer, so one
 * replaces the other.
 */
#include "economy/bubbles/BusinessBubble.h"

#include "economy/BusinessService.h"
#include "economy/GameTime.h"
#include "economy/business/Business.h"
#include "foundation/random/RandomUtils.h"
#include "foundation/records/UserData.h"

namespace Velmora {

BusinessBubble::BusinessBubble(const BusinessBubbleConfig& config, std::shared_ptr<BubbleData> data)
    : _bubbleConfig(config), _bubbleData(std::move(data)) {}

bool BusinessBubble::IsFullEnergy() const {
    return Energy() >= static_cast<float>(_bubbleConfig.MaxEnergy);
}

// The business must exist. One that is not producing yields zero, so a bubble that appears at that
// moment is worth nothing.
BigNumber BusinessBubble::RevenueOf(double seconds) const {
    const auto business = BusinessService::Instance().FindBusinessById(InfluenceBusinessId());
    return business->PerSecRevenueInProducing().Times(seconds);
}

void BusinessBubble::Reset() {
    _bubbleAppearTimer.reset();
    _boostDisappearTimer.reset();
    _boostCollectTimer.reset();
    _bubbleWaiting = false;
    _boosting = false;
}

// The bubble

void BusinessBubble::ActiveBubble() {
    const float wait = RandomUtils::GetRandomNumber(_bubbleConfig.BubbleAppearIntervalTimeInSecond);
    GameTime::ScheduleIn(_bubbleAppearTimer, wait, [this] { Appear(); });
}

void BusinessBubble::Appear() {
    _bubbleWaiting = true;
    _cachedBubbleRewardCash = RevenueOf(_bubbleConfig.BubbleCashRewardRate);
    GameTime::ScheduleIn(_bubbleAppearTimer, _bubbleConfig.BubbleMaxStayTimeInSecond, [this] { Disappear(); });
    OnBubbleStateUpdate.Raise(true);
}

void BusinessBubble::Disappear() {
    _bubbleWaiting = false;
    ActiveBubble();
    OnBubbleStateUpdate.Raise(false);
}

std::optional<BigNumber> BusinessBubble::CollectBubble() {
    if (!_bubbleWaiting) return std::nullopt;

    Player().AddCurrency(Currency::Cash, _cachedBubbleRewardCash, "unknown");
    if (!_boosting && !IsFullEnergy()) {
        // The last charge may overshoot the maximum, which is why `IsFullEnergy` tests for at
        // least that much. A full meter takes no more, so `OnBoostingReady` is raised once per
        // filling.
        _bubbleData->Energy += RandomUtils::GetRandomNumber(_bubbleConfig.BubbleEnergy);
        if (IsFullEnergy()) OnBoostingReady.Raise();
    }
    // Clears the waiting flag, so a second collection pays nothing, but leaves the cached reward
    // for the listeners and the return value.
    Disappear();
    OnBubbleCollect.Raise(*this);
    return _cachedBubbleRewardCash;
}

// The boost

bool BusinessBubble::ActiveBoosting() {
    if (!IsFullEnergy()) return false;

    _boosting = true;
    const DateTime firstPayout = GameTime::Now() + GameTime::Seconds(_bubbleConfig.BoostCashRewardIntervalTimeInSecond);
    // The last argument makes the payout repeat, so `EndBoost` has to drop this timer.
    TimerService::Instance().AddOrChangeTimerTask(
        _boostCollectTimer, GameTime::Now(), firstPayout, [this] { PayBoost(); }, true);
    GameTime::ScheduleIn(_boostDisappearTimer, _bubbleConfig.BoostStayTimeInSecond, [this] { EndBoost(); });
    _bubbleData->Energy = 0;
    OnBoostStateUpdate.Raise(true);
    return true;
}

void BusinessBubble::PayBoost() {
    const BigNumber cash = RevenueOf(_bubbleConfig.BoostCashRewardIntervalTimeInSecond);
    Player().AddCurrency(Currency::Cash, cash, "unknown");
    OnCollectedBoost.Raise(cash);
}

void BusinessBubble::EndBoost() {
    _boosting = false;
    _boostCollectTimer.reset();
    OnBoostStateUpdate.Raise(false);
}

}  // namespace Velmora
