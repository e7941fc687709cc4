#pragma once

#include <memory>
#include <optional>

#include "economy/goals/GoalSubItem.h"
#include "economy/goals/IGoalStrategy.h"

namespace Velmora {

/// The chain of main tasks, of which one is current at a time.
class MainGoalStrategy : public IGoalStrategy {
public:
    /// The same object serves the whole chain. Null after the last task.
    const std::shared_ptr<GoalSubItem>& MainGoalItem() const { return _mainGoalItem; }

    /// Takes up the chain where the save left it.
    void RefreshActiveGoalSubItem();
    /// Pays the current task, if there is one, and moves on. It is for the caller to ask CanClaimGoal first.
    std::optional<RewardItem> ClaimGoal();
    void OnGoalUpdate(GoalType type, double amount, const Business* business) override;

private:
    std::shared_ptr<GoalSubItem> _mainGoalItem;
};

}  // namespace Velmora
