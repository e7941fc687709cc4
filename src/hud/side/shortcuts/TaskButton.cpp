/*
 * Lights a red dot when a daily goal can be claimed, or when all are claimed and a reset is left.
 * RegisterEvents calls FollowOpenGoals, which subscribes to each unclaimed goal and refreshes the
 * dot. A refreshed goal list or a finished sub-goal rebuilds those subscriptions, while other
 * state changes only lead to Refresh. The daily goals must be initialized first, or the accessor
 * throws.
 */
#include "hud/side/shortcuts/TaskButton.h"

#include <algorithm>
#include <stdexcept>

#include "backend/tracking/KorbEventTrackHelper.h"
#include "economy/goals/DailyGoalStrategy.h"
#include "economy/goals/GoalService.h"
#include "economy/goals/GoalTypeName.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/dialog/UIManager.h"
#include "ui/services/DialogUtils.h"

namespace Velmora {
namespace {

const Engine::Registered<TaskButton> registered;

DailyGoalStrategy& DailyGoal() {
    DailyGoalStrategy* goals = GoalService::Instance().DailyGoal();
    if (!goals) throw std::logic_error("the task button needs GoalService::InitializeDailyGoal");
    return *goals;
}

/// Which goals are claimed, as in "1Y2N3N".
std::string DailyTaskStatus() {
    std::string status;
    int position = 0;
    for (const auto& goal : DailyGoal().GoalSubItems()) {
        status += std::to_string(++position) + (goal->HasClaimed() ? "Y" : "N");
    }
    return status;
}

}  // namespace

void TaskButton::Describe(Engine::Fields& fields) {
    StaySideButton::Describe(fields);
    fields.Required("redDotTrans", _redDotTrans);
}

void TaskButton::RegisterEvents() {
    UIManager::Instance().OnDialogClosed.Subscribe(*this, [this](DialogID closed) {
        if (closed == DialogID::DialogID_UIDailyTaskDialog) Refresh();
    });
    DailyGoal().OnGoalItemRefreshed.Subscribe(*this, [this] { FollowOpenGoals(); });
    // Goals that are in the list already are followed now, not only after the next
    // OnGoalItemRefreshed.
    FollowOpenGoals();
}

void TaskButton::UnRegisterEvents() {
    StaySideButton::UnRegisterEvents();
    // The goal subscriptions are held in this vector instead of being bound to the button, so they
    // are dropped here by hand.
    _goalEvents.clear();
}

void TaskButton::FollowOpenGoals() {
    // Without this, a goal that is still unclaimed would be subscribed to a second time and its
    // completion tracked twice.
    _goalEvents.clear();
    for (const auto& goal : DailyGoal().GoalSubItems()) {
        if (goal->HasClaimed()) continue;
        _goalEvents.push_back(goal->OnGoalStateChanged.Subscribe(
            [this](GoalSubItem& changed, GoalSubItemState state) { OnGoalStateChanged(changed, state); }));
        _goalEvents.push_back(goal->OnSubGoalFinished.Subscribe([this](GoalSubItem&) { FollowOpenGoals(); }));
    }
    Refresh();
}

void TaskButton::OnGoalStateChanged(const GoalSubItem& goal, GoalSubItemState state) {
    Refresh();
    // Every state change can alter the dot, but only reaching full progress is tracked as a
    // completed task.
    if (state != GoalSubItemState::ReachedMaxProgress) return;
    KorbEventTrackHelper::Get("complete_dailytask").DailyTaskType(NameOf(goal.GetGoalType())).Send();
}

void TaskButton::Refresh() {
    const auto& goals = DailyGoal().GoalSubItems();
    const auto isClaimable = [](const auto& goal) { return !goal->HasClaimed() && goal->CanClaimGoal(); };
    // With three goals, two claimed and one claimable, the dot is on. With all three claimed, it
    // is on if CanResetGoalTimes gives 1 and off if it gives 0. An empty list counts as all
    // claimed, so then too the resets decide.
    const bool allClaimed = std::ranges::all_of(goals, &GoalSubItem::HasClaimed);
    _redDotTrans->SetActive(allClaimed ? DailyGoal().CanResetGoalTimes() > 0 : std::ranges::any_of(goals, isClaimable));
}

void TaskButton::OnButtonClicked() {
    UIManager::Instance().ShowDialogSync(DialogID::DialogID_UIDailyTaskDialog);
    KorbEventTrackHelper::Get("click_dailytask")
        .DailyTaskStatus(DailyTaskStatus())
        .DailyTaskRefreshTime(DialogUtils::LeftTimeToString(DailyGoal().RemainTimeSpan()))
        .Send();
}

}  // namespace Velmora
