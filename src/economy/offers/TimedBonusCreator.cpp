/*
 * Ties an offer to a timed bonus that is looked up by type in BusinessService. A claim starts the
 * bonus and then counts the take. The two offers differ only in their types and unlock events, and
 * share the default schedule.
 */
#include "economy/offers/TimedBonusCreator.h"

#include "economy/BusinessService.h"
#include "economy/bonuses/BaseTimedBonus.h"

namespace Velmora {

BaseTimedBonus* TimedBonusCreator::PreviewBonus() {
    return BusinessService::Instance().GetTimedBonusByType(_bonusType);
}

std::optional<BaseTimedBonus*> TimedBonusCreator::ClaimBonus() {
    BaseTimedBonus* bonus = PreviewBonus();
    // Claiming first means that listeners to the refresh in MakeADeal find the bonus already
    // claimed.
    bonus->Claim();
    MakeADeal();
    return bonus;
}

DiscountCreator::DiscountCreator()
    : TimedBonusCreator({.type = CreatorType::Discount, .unlockEvent = EventType::DISCOUNT_CREATOR_UNLOCKED},
                        TimedBonusType::Discount) {}

RocketCashCreator::RocketCashCreator()
    : TimedBonusCreator({.type = CreatorType::RocketCash, .unlockEvent = EventType::ROCKET_CASH_CREATOR_UNLOCKED},
                        TimedBonusType::RocketCash) {}

}  // namespace Velmora
