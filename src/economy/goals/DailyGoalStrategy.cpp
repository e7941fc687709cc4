/*
 * Keeps the day's goals as saved records and builds the live goal items from them.
 * RefreshActiveGoalSubItems is the centre: it decides whether to draw, rebuilds the items, tells
 * the listeners and schedules itself for the next midnight, so it has to run once before updates
 * or claims find a goal. Progress and claims then go through the items into the same shared
 * records.
 */
#include "economy/goals/DailyGoalStrategy.h"

#include "economy/GameTime.h"
#include "economy/Progress.h"
#include "economy/goals/GoalService.h"
#include "economy/rewards/RewardUtils.h"
#include "foundation/random/RandomUtils.h"
#include "foundation/tables/DataManager.h"

namespace Velmora {
namespace {

std::vector<std::shared_ptr<GoalItemData>> DrawGoals() {
    std::vector<GoalItemConfig> candidates;
    for (const auto& [type, config] : DataManager::Instance().DailyGoalItemDic()) {
        // Filtered before the draw, so that a goal that is switched off does not take one of the
        // day's places.
        if (GoalService::IsVaildGoal(type)) candidates.push_back(config);
    }

    std::vector<std::shared_ptr<GoalItemData>> records;
    for (const GoalItemConfig& config : RandomUtils::GetRandomList(candidates, DailyGoalStrategy::GoalsPerDay)) {
        records.push_back(std::make_shared<GoalItemData>());
        records.back()->GoalID = config.GoalID;
        records.back()->GoalType = config.GoalType;
    }
    return records;
}

}  // namespace

int DailyGoalStrategy::CanResetGoalTimes() const {
    return Progress().DailyGoalData.CanResetTimes();
}

TimeSpan DailyGoalStrategy::RemainTimeSpan() const {
    return _dailyRefreshTask ? _dailyRefreshTask->RemainingTime() : TimeSpan::min();
}

void DailyGoalStrategy::RefreshActiveGoalSubItems(bool inResetTime) {
    DailyGoalData& saved = Progress().DailyGoalData;
    // MinDateTime marks a save that has never had a draw. A redraw within the day does not count
    // as a new day, so it does not give the redraw back.
    const bool isNewDay = saved.ActiveDateTime() == MinDateTime || GameTime::DaysSince(saved.ActiveDateTime()) != 0;
    if (isNewDay) saved.CanResetTimes = 1;
    if (isNewDay || inResetTime) {
        saved.ActiveDateTime = GameTime::Now();
        saved.ActiveDailyGoalsData = DrawGoals();
    }

    _goalSubItems.clear();
    for (const auto& record : saved.ActiveDailyGoalsData()) {
        const GoalType type = record->GoalType();
        const GoalItemConfig* config = DataManager::Instance().FindDailyGoalConfigByLib(type);
        // Checked again because saved records can outlast a table row or a feature switch.
        // FindGoal looks at the items built so far, so the first record of a type wins and later
        // ones are passed over.
        if (config && GoalService::IsVaildGoal(type) && !FindGoal(type)) {
            _goalSubItems.push_back(std::make_shared<GoalSubItem>(*config, record));
        }
    }

    OnGoalItemRefreshed.Raise();
    // Counted from the saved draw, not from this call. When the timer fires, the day has changed,
    // and the plain refresh draws anew.
    GameTime::ScheduleAt(_dailyRefreshTask, GameTime::MidnightAfter(saved.ActiveDateTime()),
                         [this] { RefreshActiveGoalSubItems(false); });
}

bool DailyGoalStrategy::ResetGoalItems() {
    if (CanResetGoalTimes() <= 0) return false;
    // Spent before the refresh, so that listeners to its event already read the lower count.
    Progress().DailyGoalData.CanResetTimes -= 1;
    RefreshActiveGoalSubItems(true);
    return true;
}

std::optional<RewardItem> DailyGoalStrategy::ClaimGoal(GoalSubItem& goal) {
    const std::shared_ptr<GoalSubItem> current = FindGoal(goal.GetGoalType());
    // Compares the object and not just the type: an item kept from before a refresh is refused
    // even if today has a goal of the same type.
    if (current.get() != &goal || goal.HasClaimed()) return std::nullopt;

    const RewardItem reward = goal.RewardInfo();
    // Marked as claimed before any event is raised or reward paid, so a listener that claims again
    // gets nothing. The reward was taken first because it is priced anew at every call, and the
    // one paid must be the one returned.
    goal.Claim();
    goal.Finish(false);
    RewardUtils::ClaimReward(reward, "complete_daily_goal");
    return reward;
}

void DailyGoalStrategy::OnGoalUpdate(GoalType type, double amount, const Business*) {
    if (const std::shared_ptr<GoalSubItem> goal = FindGoal(type)) {
        // The amount goes in first, since UpdateState judges the goal by its stored progress.
        goal->AddProgress(amount);
        goal->UpdateState();
    }
}

std::shared_ptr<GoalSubItem> DailyGoalStrategy::FindGoal(GoalType type) const {
    const auto found = std::ranges::find(_goalSubItems, type, &GoalSubItem::GetGoalType);
    return found == _goalSubItems.end() ? nullptr : *found;
}

}  // namespace Velmora
