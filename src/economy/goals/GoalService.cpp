/*
 * Passes each economy event on to the main and the daily goals as a goal type, an amount and,
 * where there is one, the business. The two sets start separately, and each gets events only once
 * its own initializer has run. The named handlers only choose types and amounts; OnGoalUpdate does
 * the delivery.
 */
#include "economy/goals/GoalService.h"

#include "backend/config/VoskConfigCache.h"
#include "economy/goals/DailyGoalStrategy.h"
#include "economy/goals/MainGoalStrategy.h"

namespace Velmora {

GoalService::GoalService() = default;

// Defined here, where both strategies are complete types; the header only declares them, and
// unique_ptr cannot delete an incomplete type.
GoalService::~GoalService() = default;

void GoalService::Initialize() {
    _mainGoalStrategy = std::make_unique<MainGoalStrategy>();
    _mainGoalStrategy->RefreshActiveGoalSubItem();
}

void GoalService::InitializeDailyGoal() {
    _dailyGoalStrategy = std::make_unique<DailyGoalStrategy>();
    _dailyGoalStrategy->RefreshActiveGoalSubItems(false);
}

bool GoalService::IsVaildGoal(GoalType type) {
    // Read from the remote configuration at every call, so the answer for a question goal can
    // change between two calls.
    return type != GoalType::AnswerQuestionTimes ||
           VoskClient::VoskConfigCache::Instance().RemoteConfig().misc_config.enable_question;
}

void GoalService::OnGoalUpdate(GoalType type, double amount, const Business* business) {
    if (_mainGoalStrategy) _mainGoalStrategy->OnGoalUpdate(type, amount, business);
    if (_dailyGoalStrategy) _dailyGoalStrategy->OnGoalUpdate(type, amount, business);
}

void GoalService::OnCustomersAdded(const Business& business, int quantity) {
    OnGoalUpdate(GoalType::BusinessesExpand, quantity, &business);
    // The level goals hear of every purchase too: 10 new customers are reported as 10 to each of
    // the three types.
    OnGoalUpdate(GoalType::ExpandBusinessNToLevelM, quantity, &business);
    OnGoalUpdate(GoalType::ExpandAllBusinessesToLevelM, quantity, &business);
}

void GoalService::OnBusinessUnlock(const Business& business) {
    OnGoalUpdate(GoalType::UnlockBusiness, 1, &business);
    OnGoalUpdate(GoalType::ExpandBusinessNToLevelM, 1, &business);
    OnGoalUpdate(GoalType::ExpandAllBusinessesToLevelM, 1, &business);
}

void GoalService::OnBusinessAutoCollect(const Business& business) {
    OnGoalUpdate(GoalType::AutoCollectBusiness, 1, &business);
}

void GoalService::OnClaimed() {
    OnGoalUpdate(GoalType::ClaimTimes);
    OnGoalUpdate(GoalType::ClaimInCurrentPeriod);
}

}  // namespace Velmora
