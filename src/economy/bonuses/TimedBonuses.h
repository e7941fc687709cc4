/*
 * Gives the timed boosts their strength, duration and way of combining, which `BaseTimedBonus`
 * reads to run them. An addend counts 0 while stopped and is summed with the other boosts, whereas
 * a factor counts 1 and is multiplied in. A boost that does not override `MaxProfitTime` can hold
 * no more than one claim.
 */
#pragma once

#include "economy/bonuses/BaseTimedBonus.h"

namespace Velmora {

/// Doubles all revenue.
class DoubleCash final : public BaseTimedBonus {
public:
    // `Business` puts a floor of 1 under the sum of boosts, so this alone gives 2 times the
    // revenue, not 3.
    double GetMaxProfit() const override { return 2; }
    TimeSpan MaxProfitTime() const override { return std::chrono::hours(12); }
    TimeSpan PerProfitTime() const override { return std::chrono::hours(2); }
    TimedBonusType GetTimedBonusType() const override { return TimedBonusType::DoubleCash; }
    bool IsAddendProfit() const override { return true; }
};

/// Halves the length of every cycle.
class SpeedUp final : public BaseTimedBonus {
public:
    // Multiplies the cycle length: 10 seconds become 5.
    double GetMaxProfit() const override { return 0.5; }
    TimeSpan MaxProfitTime() const override { return std::chrono::hours(12); }
    TimeSpan PerProfitTime() const override { return std::chrono::hours(2); }
    TimedBonusType GetTimedBonusType() const override { return TimedBonusType::SpeedUp; }
    bool IsAddendProfit() const override { return false; }
};

/// Five times the revenue for a minute.
class RocketCash final : public BaseTimedBonus {
public:
    double GetMaxProfit() const override { return 5; }
    // Also the cap, so a claim with 20 seconds left gives 60, not 80.
    TimeSpan PerProfitTime() const override { return std::chrono::seconds(60); }
    TimedBonusType GetTimedBonusType() const override { return TimedBonusType::RocketCash; }
    bool IsAddendProfit() const override { return true; }
};

/// Halves the price of businesses and customers.
class Discount final : public BaseTimedBonus {
public:
    double GetMaxProfit() const override { return 0.5; }
    TimeSpan PerProfitTime() const override { return std::chrono::seconds(150); }
    TimedBonusType GetTimedBonusType() const override { return TimedBonusType::Discount; }
    bool IsAddendProfit() const override { return false; }
};

}  // namespace Velmora
