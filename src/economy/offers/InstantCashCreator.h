#pragma once

#include "economy/offers/BaseCreator.h"
#include "foundation/records/RewardItem.h"

namespace Velmora {

/// Offers a few minutes of automatic income at once.
class InstantCashCreator final : public BaseCreator, public BonusOperator<RewardItem> {
public:
    InstantCashCreator();

    RewardItem PreviewBonus() override;
    /// Fixes the amount that ClaimBonus pays.
    RewardItem ConfirmBonus();
    /// Nothing without a ConfirmBonus before it.
    std::optional<RewardItem> ClaimBonus() override;

private:
    bool HasSomethingToOffer() const override;

    std::optional<RewardItem> _confirmBonus;
};

}  // namespace Velmora
