#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "foundation/records/ProgressRecords.h"
#include "foundation/records/RewardItem.h"

namespace Velmora {

enum class GoalSubItemState { InProgress = 0, ReachedMaxProgress = 1, InExtraProgress = 2 };

/// A goal that the player is working on: a table row joined with its saved progress.
class GoalSubItem {
public:
    /// Throws std::invalid_argument when the row's parameter does not fit its type.
    GoalSubItem(const GoalItemConfig& config, std::shared_ptr<GoalItemData> data);

    /// Raised by every UpdateState, whether or not the state changed.
    Engine::Event<GoalSubItem&, GoalSubItemState> OnGoalStateChanged;
    Engine::Event<GoalSubItem&> OnSubGoalFinished;
    Engine::Event<GoalSubItem&> OnAllGoalsFinished;

    const GoalItemConfig& GetGoalItemConfig() const { return *_goalItemConfig; }
    const GoalItemData& GetGoalItemData() const { return *_goalItemData; }
    GoalType GetGoalType() const { return _goalItemConfig->GoalType; }
    /// The row's description, with its placeholders still in it.
    const std::string& DisplayName() const { return _goalItemConfig->Desc; }
    /// 0 unless the goal is about one business.
    int TheBusinessId() const { return _theBusinessId; }
    /// Priced anew at every call.
    RewardItem RewardInfo() const;

    /// Never goes down, not even after a prestige reset.
    double CurrentProgress() const;
    double MaxProgress() const { return _maxProgress; }
    bool HasClaimed() const { return _goalItemData->HasClaimed(); }
    bool CanClaimGoal() const;
    bool IsAllGoalOfTheItemFinished() const { return _isAllGoalOfTheItemFinished; }

    /// Adds to the counter of a counted goal.
    void AddProgress(double amount);
    void UpdateState();
    void Claim();
    void Finish(bool hasMore);
    void Reset();
    /// Becomes the next goal of a chain.
    void ActiveNextGoal(const GoalItemConfig& config);

private:
    void Attach(const GoalItemConfig& config);
    double ObservedProgress() const;

    const GoalItemConfig* _goalItemConfig = nullptr;
    std::shared_ptr<GoalItemData> _goalItemData;
    int _theBusinessId = 0;
    double _maxProgress = 1;
    GoalSubItemState _goalSubItemState = GoalSubItemState::InProgress;
    bool _isAllGoalOfTheItemFinished = false;
};

}  // namespace Velmora
