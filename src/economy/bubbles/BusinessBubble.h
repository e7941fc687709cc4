#pragma once

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "foundation/numbers/BigNumber.h"
#include "foundation/records/BusinessRecords.h"
#include "foundation/tables/RewardConfigs.h"
#include "foundation/time/TimerTask.h"

namespace Velmora {

/// The cash bubble that now and then floats over an automatic business, and the boost that its energy charges.
class BusinessBubble {
public:
    BusinessBubble(const BusinessBubbleConfig& config, std::shared_ptr<BubbleData> data);

    /// Carries whether a bubble is shown.
    Engine::Event<bool> OnBubbleStateUpdate;
    Engine::Event<BusinessBubble&> OnBubbleCollect;
    /// The energy meter has become full.
    Engine::Event<> OnBoostingReady;
    Engine::Event<bool> OnBoostStateUpdate;
    Engine::Event<const BigNumber&> OnCollectedBoost;

    int InfluenceBusinessId() const { return _bubbleData->BusinessID(); }
    bool BubbleWaiting() const { return _bubbleWaiting; }
    bool Boosting() const { return _boosting; }
    /// Fixed when the bubble appears.
    const BigNumber& CurrentBubbleRewardCashAmount() const { return _cachedBubbleRewardCash; }
    float Energy() const { return _bubbleData->Energy(); }
    bool IsFullEnergy() const;

    /// Schedules the next bubble.
    void ActiveBubble();
    /// Pays the bubble that is shown, if one is.
    std::optional<BigNumber> CollectBubble();
    /// False unless the meter is full.
    bool ActiveBoosting();
    /// Drops the bubble and the boost, and takes them off the game clock.
    void Reset();

private:
    BigNumber RevenueOf(double seconds) const;
    void Appear();
    void Disappear();
    void PayBoost();
    void EndBoost();

    const BusinessBubbleConfig& _bubbleConfig;
    std::shared_ptr<BubbleData> _bubbleData;
    TimerHandle _bubbleAppearTimer;
    TimerHandle _boostDisappearTimer;
    TimerHandle _boostCollectTimer;
    BigNumber _cachedBubbleRewardCash;
    bool _bubbleWaiting = false;
    bool _boosting = false;
};

}  // namespace Velmora
