#pragma once

#include <memory>

#include "economy/goals/IGoalStrategy.h"
#include "engine/core/Singleton.h"

namespace Velmora {

class DailyGoalStrategy;
class MainGoalStrategy;

/// The one road by which the economy's events reach the goals.
class GoalService : public Engine::Singleton<GoalService> {
public:
    GoalService();
    ~GoalService();

    void Initialize();
    /// Starts the daily goals, which Initialize leaves off.
    void InitializeDailyGoal();

    /// Exists from Initialize on.
    MainGoalStrategy& GetMainGoalStrategy() { return *_mainGoalStrategy; }
    /// Null unless InitializeDailyGoal was called.
    DailyGoalStrategy* DailyGoal() { return _dailyGoalStrategy.get(); }

    /// False for a goal whose feature is switched off.
    static bool IsVaildGoal(GoalType type);

    void OnGoalUpdate(GoalType type, double amount = 1, const Business* business = nullptr);

    void OnCustomersAdded(const Business& business, int quantity);
    void OnBusinessUnlock(const Business& business);
    void OnBusinessAutoCollect(const Business& business);
    void OnClaimed();
    void OnUpgrade() { OnGoalUpdate(GoalType::UpgradeTimes); }
    void OnObtainDoubleCash() { OnGoalUpdate(GoalType::DoubleCashTimes); }
    void OnObtainSpeedUp() { OnGoalUpdate(GoalType::SpeedUpTimes); }
    void OnObtainDiscount() { OnGoalUpdate(GoalType::Ad2_Discount); }
    void OnObtainRocketCash() { OnGoalUpdate(GoalType::Ad3_RocketCash); }
    void OnObtainOfflineReward() { OnGoalUpdate(GoalType::OfflineRewardTimes); }
    void OnObtainOfflineDoubleReward() { OnGoalUpdate(GoalType::OfflineDoubleRewardTimes); }
    void OnCompleteQuestion() { OnGoalUpdate(GoalType::AnswerQuestionTimes); }
    void OnObtainInstantCash() { OnGoalUpdate(GoalType::Ad1_InstantCash); }

private:
    std::unique_ptr<MainGoalStrategy> _mainGoalStrategy;
    std::unique_ptr<DailyGoalStrategy> _dailyGoalStrategy;
};

}  // namespace Velmora
