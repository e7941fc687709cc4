#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "economy/goals/GoalSubItem.h"
#include "economy/goals/IGoalStrategy.h"
#include "foundation/time/TimerTask.h"

namespace Velmora {

/// The goals of the day: a fresh draw at every local midnight, and one more a day if the player asks.
class DailyGoalStrategy : public IGoalStrategy {
public:
    static constexpr int GoalsPerDay = 5;

    Engine::Event<> OnGoalItemRefreshed;

    /// At most one of each type.
    const std::vector<std::shared_ptr<GoalSubItem>>& GoalSubItems() const { return _goalSubItems; }
    int CanResetGoalTimes() const;
    /// Until the next draw; TimeSpan::min() while none is scheduled.
    TimeSpan RemainTimeSpan() const;

    /// Draws new goals on a new day or when `inResetTime`, and otherwise takes up the saved ones.
    void RefreshActiveGoalSubItems(bool inResetTime);
    /// False when today's redraw is used up.
    bool ResetGoalItems();
    /// Nothing for a goal that is already claimed or is not one of today's.
    std::optional<RewardItem> ClaimGoal(GoalSubItem& goal);
    void OnGoalUpdate(GoalType type, double amount, const Business* business) override;

private:
    std::shared_ptr<GoalSubItem> FindGoal(GoalType type) const;

    std::vector<std::shared_ptr<GoalSubItem>> _goalSubItems;
    TimerHandle _dailyRefreshTask;
};

}  // namespace Velmora
