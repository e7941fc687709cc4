/*
 * Walks the rows of the MainMap tables and fails on a row that breaks a rule the game relies on,
 * such as rising prices, existing businesses, distinct portraits or rewards that can be read. The
 * fixture initializes the DataManager singleton before a test body runs, and the tests read the
 * tables through the fixture's reference to it. The last test also needs a save and an initialized
 * BusinessService before it compares cash amounts.
 */
#include <set>

#include "EconomyTest.h"
#include "economy/goals/GoalSubItem.h"
#include "economy/rewards/RewardUtils.h"
#include "foundation/random/RandomUtils.h"
#include "foundation/tables/DataManager.h"

// What the code and the screens take for granted in the tables. Nothing here depends on their balance.

namespace Velmora {
namespace {

using RewardUtils::GenerateRewardItem;

class ShippedTables : public Testing::GameCodeTest {
protected:
    ShippedTables() { tables.Initialize(EventTheme::MainMap); }

    static bool IsBusiness(int id) { return id >= 1 && id <= 10; }
    // Looks for '|' and nothing else, so a reward that cannot be read passes too; the callers
    // therefore look at the resulting reward as well.
    static bool IsFixed(const std::string& reward) { return reward.find('|') == std::string::npos; }

    DataManager& tables = DataManager::Instance();
};

TEST_F(ShippedTables, EveryBusinessHasACycleARisingPriceAndATrack) {
    ASSERT_EQ(tables.BusinessConfigs().size(), 10u);
    for (const BusinessConfig& business : tables.BusinessConfigs()) {
        EXPECT_GT(business.Rate, 1);
        EXPECT_TRUE(business.ProductionDuration > 0 && business.ProductionDuration < 86'400);
    }
    for (const auto& [id, track] : tables.MilestoneDic()) {
        EXPECT_FALSE(track.empty()) << id;
        int lastLevel = 1;  // Building a business does not walk its track.
        for (const BreakpointConfig& milestone : track) {
            // std::exchange hands back the level before and stores this one, so one expression
            // compares and moves on. The comparison is strict: levels 5 and 5 fail, and so does a
            // first milestone at level 1.
            EXPECT_GT(milestone.Level, std::exchange(lastLevel, milestone.Level)) << id;
            EXPECT_GT(milestone.Bonus.BonusAmount, 1) << id;
            // The amount must survive being written with two significant digits: 1.5 does, while
            // 1.23 comes back as 1.2 and fails.
            EXPECT_EQ(std::stod(fmt::format("{:.2g}", milestone.Bonus.BonusAmount)), milestone.Bonus.BonusAmount);
        }
    }
}

TEST_F(ShippedTables, OffersAreListedByPriceAndActOnSomething) {
    for (const auto* upgrades : {&tables.CashUpgradeConfigs(), &tables.AngelUpgradeConfigs()}) {
        // Declared inside the loop, so that the second list does not have to continue from the
        // prices of the first.
        BigNumber lastPrice;
        for (const UpgradeConfig& upgrade : *upgrades) {
            const int id = upgrade.Id;
            EXPECT_TRUE(upgrade.UpgradeCost >= std::exchange(lastPrice, upgrade.UpgradeCost)) << id;
            // These two kinds act on one business, so for them AllBusinessesId is refused as a
            // target.
            const bool needsBusiness =
                upgrade.UpgradeType == UpgradeType::AddCustomer || upgrade.UpgradeType == UpgradeType::AutoCollect;
            const int target = upgrade.InfluenceBusinessId;
            EXPECT_TRUE(IsBusiness(target) || (target == AllBusinessesId && !needsBusiness)) << id;
        }
    }

    // Managers of both currencies share one list, so the last price is kept for each currency.
    // Equal neighbours pass.
    std::map<CostType, BigNumber> lastPrices;
    std::set<int> portraits;
    for (const ManagerConfig& manager : tables.ManagerConfigs()) {
        const int id = manager.Id;
        const BigNumber& price = manager.BuyManagerCostAmount;
        EXPECT_TRUE(price >= std::exchange(lastPrices[manager.BuyManagerCostCurrency], price)) << id;
        EXPECT_TRUE(IsBusiness(manager.InfluenceBusinessId) || manager.ManagerType == ManagerType::QuickBuy) << id;
        EXPECT_TRUE(portraits.insert(manager.ManagerId).second) << id;
    }
}

TEST_F(ShippedTables, EveryGoalAndRewardCanBeReadAndShown) {
    // A copy, so that the daily goals can be appended without changing the table.
    std::vector<GoalItemConfig> goals = tables.MainGoalItemConfigs();
    for (const auto& [type, goal] : tables.DailyGoalItemDic()) goals.push_back(goal);
    for (const GoalItemConfig& goal : goals) {
        const GoalSubItem item(goal, std::make_shared<GoalItemData>());
        EXPECT_TRUE(IsFixed(goal.GoalReward) && !item.RewardInfo().IsEmptyReward()) << goal.GoalID;
        EXPECT_NE(goal.GoalType, GoalType::Ad3_RocketCash) << "nothing offers it";
    }

    EXPECT_EQ(tables.LoginAward().size(), 7u);
    for (const std::string& day : tables.LoginAward()) {
        EXPECT_TRUE(IsFixed(day) && !GenerateRewardItem(day).IsEmptyReward()) << day;
    }
    for (const WeightRewardItem& row : tables.FreeBonusConfig()) {
        EXPECT_FALSE(GenerateRewardItem(row.reward).IsCashReward()) << row.reward;
    }
    EXPECT_GT(RandomUtils::GetRandomNumber(tables.GetBusinessBubbleConfig().BubbleAppearIntervalTimeInSecond), 0);
    EXPECT_EQ(tables.businessGildConfigs().at(0).GildBonusRate, 17.77);
}

TEST_F(ShippedTables, NoMainTaskNeedsAVideo) {
    using enum GoalType;
    // Kept by hand: a new goal type that needs a video passes unnoticed until it is added here.
    const std::set needVideo{DoubleCashTimes, SpeedUpTimes, OfflineDoubleRewardTimes, Ad1_InstantCash, Ad2_Discount};
    for (const GoalItemConfig& task : tables.MainGoalItemConfigs()) {
        EXPECT_FALSE(needVideo.contains(task.GoalType)) << task.GoalID;
    }
}

TEST_F(ShippedTables, TheRightAnswerPaysMoreCash) {
    // The save goes in before the service initializes, as nothing here boots the game for the
    // test.
    SaveWith().AutoBusiness(1).InstallWithoutBoot();
    BusinessService::Instance().Initialize();
    for (const QuestionConfig& question : tables.QuestionConfigs()) {
        const std::string& right = question.CorrectAnswer.AnswerRewardInfo;
        const std::string& wrong = question.WrongAnswer.AnswerRewardInfo;
        EXPECT_TRUE(IsFixed(right) && IsFixed(wrong)) << question.QuestionId;
        EXPECT_TRUE(GenerateRewardItem(right).CashAmount() > GenerateRewardItem(wrong).CashAmount());
    }
}

}  // namespace

}  // namespace Velmora
