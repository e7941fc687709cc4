#pragma once

#include "economy/offers/BaseCreator.h"
#include "foundation/records/RewardItem.h"

namespace Velmora {

/// Offers a reward drawn from the free-bonus table.
class FreeBonusCreator final : public BaseCreator, public BonusOperator<RewardItem> {
public:
    FreeBonusCreator();

    /// The draw is saved, and stands until it is claimed or skipped. Empty when there is no row to draw.
    RewardItem PreviewBonus() override;
    /// Nothing while the offer is hidden.
    std::optional<RewardItem> ClaimBonus() override;
    void Skip() override;

private:
    bool HasSomethingToOffer() const override;
};

}  // namespace Velmora
