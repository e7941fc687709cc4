#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "foundation/tables/BusinessConfigs.h"
#include "foundation/tables/CSVLoader.h"
#include "foundation/tables/EventTheme.h"
#include "foundation/tables/RewardConfigs.h"

namespace Velmora {

/// Every design table, read once at start-up. The rows keep their addresses from then on.
class DataManager : public Engine::Singleton<DataManager> {
public:
    static constexpr double StartingCash = 1.0;
    /// The welcome-back dialog is shown only after a longer time away.
    static constexpr int MinWelcomeBackSecond = 70;

    /// Throws a TableError at the first table that is missing or malformed.
    void Initialize(EventTheme eventTheme, const CSVLoader& csvLoader = CSVLoader());

    // Lists are in table order.
    const std::vector<BusinessConfig>& BusinessConfigs() const { return _businessConfigs; }
    const std::vector<UpgradeConfig>& CashUpgradeConfigs() const { return _cashUpgradeConfigs; }
    const std::vector<UpgradeConfig>& AngelUpgradeConfigs() const { return _angelUpgradeConfigs; }
    const std::vector<ManagerConfig>& ManagerConfigs() const { return _managerConfigs; }
    const std::vector<BusinessGildConfig>& businessGildConfigs() const { return _businessGildConfigs; }
    const std::vector<QuestionConfig>& QuestionConfigs() const { return _questionConfigs; }
    const std::vector<GoalItemConfig>& MainGoalItemConfigs() const { return _mainGoalItemConfigs; }
    const std::vector<WeightRewardItem>& FreeBonusConfig() const { return _freeBonusConfig; }
    /// The reward strings of the check-in days.
    const std::vector<std::string>& LoginAward() const { return _loginAward; }

    // The milestones are by business id and the daily goals by type.
    const std::map<int, std::vector<BreakpointConfig>>& MilestoneDic() const { return _milestoneDic; }
    const std::map<GoalType, GoalItemConfig>& DailyGoalItemDic() const { return _dailyGoalItemDic; }

    const BusinessBubbleConfig& GetBusinessBubbleConfig() const { return _businessBubbleConfig; }

    // Each of these gives null when there is no such row.
    const std::vector<BreakpointConfig>* FindMilestoneListById(int milestoneId) const;
    const GoalItemConfig* FindGoalItemConfigById(int goalId) const;
    const GoalItemConfig* FindDailyGoalConfigByLib(GoalType goalType) const;

    /// The abbreviation of 1000^`unit`; empty when the table has none.
    std::string GetUnitStr(int unit) const;

private:
    std::vector<BusinessConfig> _businessConfigs;
    std::vector<UpgradeConfig> _cashUpgradeConfigs;
    std::vector<UpgradeConfig> _angelUpgradeConfigs;
    std::map<int, std::vector<BreakpointConfig>> _milestoneDic;
    std::vector<std::string> _units;
    std::vector<QuestionConfig> _questionConfigs;
    std::map<GoalType, GoalItemConfig> _dailyGoalItemDic;
    std::vector<GoalItemConfig> _mainGoalItemConfigs;
    std::vector<std::string> _loginAward;
    BusinessBubbleConfig _businessBubbleConfig;
    std::vector<BusinessGildConfig> _businessGildConfigs;
    std::vector<ManagerConfig> _managerConfigs;
    std::vector<WeightRewardItem> _freeBonusConfig;
};

}  // namespace Velmora
