#pragma once

#include "economy/offers/BaseCreator.h"

namespace Velmora {

class BaseTimedBonus;

/// Offers one run of a timed bonus. The bonus is never null, and a claim always succeeds.
class TimedBonusCreator : public BaseCreator, public BonusOperator<BaseTimedBonus*> {
public:
    BaseTimedBonus* PreviewBonus() override;
    std::optional<BaseTimedBonus*> ClaimBonus() override;

protected:
    TimedBonusCreator(const CreatorRules& rules, TimedBonusType bonusType)
        : BaseCreator(rules), _bonusType(bonusType) {}

private:
    TimedBonusType _bonusType;
};

/// Offers the discount.
class DiscountCreator final : public TimedBonusCreator {
public:
    DiscountCreator();
};

/// Offers rocket cash.
class RocketCashCreator final : public TimedBonusCreator {
public:
    RocketCashCreator();
};

}  // namespace Velmora
