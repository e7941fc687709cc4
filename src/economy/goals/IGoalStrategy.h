#pragma once

#include "foundation/tables/RewardConfigs.h"

namespace Velmora {

class Business;

/// A set of goals that hears of everything countable that the player does.
class IGoalStrategy {
public:
    virtual ~IGoalStrategy() = default;

    /// `business` is null for an event that concerns none.
    virtual void OnGoalUpdate(GoalType type, double amount, const Business* business) = 0;
};

}  // namespace Velmora
