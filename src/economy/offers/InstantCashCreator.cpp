/*
 * Offers 150 seconds of income at once to a player with a business that collects by itself.
 * ConfirmBonus works out the amount and holds it in memory, and ClaimBonus pays just that amount,
 * so they must be called in this order.
 */
#include "economy/offers/InstantCashCreator.h"

#include <utility>

#include "economy/Progress.h"
#include "economy/goals/GoalService.h"
#include "economy/rewards/RewardUtils.h"

namespace Velmora {
namespace {

constexpr double SecondsOfIncome = 150;

}  // namespace

InstantCashCreator::InstantCashCreator()
    : BaseCreator({.type = CreatorType::InstantCash, .unlockEvent = EventType::INSTANT_CASH_CREATOR_UNLOCKED}) {}

bool InstantCashCreator::HasSomethingToOffer() const {
    return Progress().HasAutoCollectBusiness();
}

RewardItem InstantCashCreator::PreviewBonus() {
    return RewardUtils::IncomeReward(SecondsOfIncome);
}

RewardItem InstantCashCreator::ConfirmBonus() {
    _confirmBonus = PreviewBonus();
    return *_confirmBonus;
}

std::optional<RewardItem> InstantCashCreator::ClaimBonus() {
    // Taking the value out empties the field, so a second claim without a new ConfirmBonus pays
    // nothing.
    const std::optional<RewardItem> reward = std::exchange(_confirmBonus, std::nullopt);
    if (!reward) return std::nullopt;

    RewardUtils::ClaimReward(*reward, "unknown");
    MakeADeal();
    GoalService::Instance().OnObtainInstantCash();
    return reward;
}

}  // namespace Velmora
