#pragma once

#include <optional>

#include "foundation/records/RewardItem.h"

namespace Velmora {

/// A stock of one-tap boosts, each of which pays some hours of automatic income at once.
class CashExpress {
public:
    static constexpr int RewardCashTimeInHours = 3;

    int CashExpressTimes() const;
    /// Whether a use would pay anything.
    bool CanGotReward() const;

    /// Fixes what the next use pays.
    RewardItem PreviewBonus();
    /// Nothing when the player has no use left.
    std::optional<RewardItem> ClaimBonus();

private:
    std::optional<RewardItem> _previewedBonusInfo;
};

}  // namespace Velmora
