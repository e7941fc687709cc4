/*
 * Keeps one goal object running along the table of main tasks, with the saved record behind it. A
 * refresh builds that object from the record, events feed it, and a claim pays it and turns it to
 * the next row, or drops it after the last. Until a refresh has found a task, events and claims do
 * nothing.
 */
#include "economy/goals/MainGoalStrategy.h"

#include "economy/Progress.h"
#include "economy/business/Business.h"
#include "economy/rewards/RewardUtils.h"
#include "foundation/tables/DataManager.h"

namespace Velmora {
namespace {

/// Null after the last. `task` is a row of the table itself.
const GoalItemConfig* TaskAfter(const GoalItemConfig& task) {
    // The addresses are compared, so a copy of a row would never match the last one, and the step
    // to the next row would leave the table.
    return &task == &DataManager::Instance().MainGoalItemConfigs().back() ? nullptr : &task + 1;
}

}  // namespace

void MainGoalStrategy::RefreshActiveGoalSubItem() {
    _mainGoalItem.reset();
    const DataManager& tables = DataManager::Instance();
    if (tables.MainGoalItemConfigs().empty()) return;

    GoalItemData& record = Progress().MainGoalDataV3;
    // An ID of 0 starts the chain at the first row, while a negative one skips the lookup and
    // leaves no current goal.
    if (record.GoalID() == 0) record.GoalID = tables.MainGoalItemConfigs().front().GoalID;
    const GoalItemConfig* task = record.GoalID() < 0 ? nullptr : tables.FindGoalItemConfigById(record.GoalID());
    if (!task || (record.HasClaimed() && !TaskAfter(*task))) return;

    // The record is a member of the save, which outlasts the goals, so this pointer owns nothing.
    const std::shared_ptr<GoalItemData> unowned(std::shared_ptr<void>(), &record);
    _mainGoalItem = std::make_shared<GoalSubItem>(*task, unowned);
    // The player had finished the chain, and an update has made it longer.
    if (record.HasClaimed()) _mainGoalItem->ActiveNextGoal(*TaskAfter(*task));
}

void MainGoalStrategy::OnGoalUpdate(GoalType type, double amount, const Business* business) {
    // The local copy keeps the goal alive to the end of the call, even if the member is reset
    // meanwhile.
    const std::shared_ptr<GoalSubItem> goal = _mainGoalItem;
    if (!goal || goal->GetGoalType() != type) return;

    switch (type) {
        case GoalType::UnlockBusiness:
        case GoalType::AutoCollectBusiness:
        case GoalType::ExpandBusinessNToLevelM:
            // For the cases that do not reach the default, `amount` goes unused and the event only
            // prompts UpdateState.
            if (!business || business->BusinessId() != goal->TheBusinessId()) return;
            break;
        case GoalType::ExpandAllBusinessesToLevelM:
            break;
        default:
            goal->AddProgress(amount);
    }
    goal->UpdateState();
}

std::optional<RewardItem> MainGoalStrategy::ClaimGoal() {
    const std::shared_ptr<GoalSubItem> goal = _mainGoalItem;
    if (!goal) return std::nullopt;

    // The reward and the next row are read first, because ActiveNextGoal turns this same object to
    // another task.
    const RewardItem reward = goal->RewardInfo();
    const GoalItemConfig* next = TaskAfter(goal->GetGoalItemConfig());
    goal->Claim();
    goal->Finish(next != nullptr);
    if (next) {
        goal->ActiveNextGoal(*next);
    } else {
        _mainGoalItem.reset();
    }
    // The payment comes last, so whatever reacts to it finds the chain already moved on.
    RewardUtils::ClaimReward(reward, "complete_main_goal");
    return reward;
}

}  // namespace Velmora
