/*
 * Checks how CSV text becomes tables and how tables become the game's configuration. The loader
 * tests work on raw text; the DataManager tests hand tables to LoadTestTables and read the results
 * from the shared instance. Rows that repeat an id or a kind are used on purpose, because the
 * lookups differ in which row wins.
 */
#include <gmock/gmock.h>

#include "foundation/tables/CSVLoader.h"
#include "foundation/tables/DataManager.h"
#include "support/game/TestTables.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::LoadTestTables;
using testing::ThrowsMessage;

TEST(CSVLoader, SkipsTheNotesLineWhateverTheLineEnds) {
    // One table in three forms: plain, with a byte order mark and Windows line ends, and with
    // blank lines and a surplus field. The second literal is split after the mark because the
    // letters a and b would otherwise be read as part of the hex escape.
    for (const char* text : {"a,b\nnotes\n1,2\n3,4\n",
                             "\xEF\xBB\xBF"
                             "a,b\r\nnotes\r\n1,2\r\n3,4\r\n",
                             "\n\n\na,b\nnotes\n1,2\n\n3,4,extra\n\n\n"}) {
        const CSVTable table = CSVLoader::LoadCSVFromContent(text);
        EXPECT_THAT(table.Headers(), ElementsAre("a", "b"));
        ASSERT_EQ(table.Records().size(), 2u);
        EXPECT_EQ(table.GetRecord(1).ToString(), " [a  3 ] [b  4 ]");
    }
}

TEST(CSVLoader, KeepsSpacesAndTheFirstOfARepeatedColumn) {
    const CSVRecord record = CSVLoader::LoadCSVFromContent("a, b,a\nnotes\n1, 2,3").GetRecord(0);
    EXPECT_EQ(record.GetField("a"), "1");
    // Spaces belong to the name and to the value, so " b" is a column and "b" is none. The
    // repeated column a keeps 1, not 3.
    EXPECT_EQ(record.GetField(" b"), " 2");
    EXPECT_EQ(record.GetField("b"), std::nullopt);
}

TEST(DataManager, NamesThePathLineAndColumnOfAFault) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"level,cost\nnotes\n1,5\n\n2,five", "CSV/0/GildConfig, line 5, column \"cost\": \"five\" is not a whole"},
        {"level,profit\r\nnotes\r\n1,", "CSV/0/GildConfig, line 3, column \"profit\""},
        {"level,cost\nnotes\n1", "CSV/0/GildConfig, line 3, column \"cost\": the line ends"},
        {"level,cost\nnotes\n1,5\n\n\n2,6", "CSV/0/GildConfig, line 5"},
        {"level,cost\n", "CSV/0/GildConfig: "},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT(
            [&] {
                LoadTestTables({{"CSV/0/GildConfig", fault.text}});
            },
            ThrowsMessage<TableError>(HasSubstr(fault.message)));
    }
    // This theme takes its tables from CSV/4 instead of CSV/0, and the first one not found is
    // named by its path.
    EXPECT_THAT([] { DataManager::Instance().Initialize(EventTheme::Pet); },
                ThrowsMessage<TableError>(HasSubstr("CSV/4/BusinessConfig")));
}

TEST(DataManager, ReadsBusinessesUpgradesAndManagers) {
    LoadTestTables({
        {"CSV/0/BusinessConfig", "id,name,single,unit2,buy_fisrt,unit3,Rate,time\n-\n1,Cigars,4000,0,3,1,7,0.6"},
        {"CSV/0/UpgradeAngel", "id,businessID,profit,price,unit,type\n-\n5,1,2,1,0,1\n5,99,3,1500,1,2"},
        {"CSV/0/Managers", "ID,manager_ID,manager_name,business_ID,type,price,unit,price_type\n-\n3,8,Sal,2,4,9,1,2"},
    });
    const DataManager& data = DataManager::Instance();

    const BusinessConfig& business = data.BusinessConfigs().at(0);
    EXPECT_EQ(business.BaseRevenue.number, 4000);
    // A price of 3 with unit 1 is 3 * 1000. The rate column holds a percentage of growth, so 7
    // becomes 1.07.
    EXPECT_EQ(business.BaseCost.RevertToDouble(), 3000);
    EXPECT_DOUBLE_EQ(business.Rate, 1.07);
    EXPECT_EQ(business.ProductionDuration, 0.6);

    const UpgradeConfig& upgrade = data.AngelUpgradeConfigs().at(0);
    EXPECT_EQ(upgrade.Id, 5);
    // Both rows have id 5, and the values found are those of the second: business 99 stands for
    // all businesses.
    EXPECT_EQ(upgrade.InfluenceType, InfluenceType::AllBusiness);
    EXPECT_EQ(upgrade.UpgradeType, UpgradeType::AngelProfit);
    EXPECT_EQ(upgrade.CostType, CostType::Angel);
    // 1500 with unit 1 is brought to 1.5 with unit 2; the exact comparison would not accept the
    // first form.
    EXPECT_TRUE(upgrade.UpgradeCost.ExactEquals(BigNumber(1.5, 2)));

    const ManagerConfig& manager = data.ManagerConfigs().at(0);
    // The id comes from the ID column, not from manager_ID, which holds 8.
    EXPECT_EQ(manager.Id, 3);
    EXPECT_EQ(manager.ManagerDisplayName, "Sal");
    EXPECT_EQ(manager.InfluenceBusinessId, 2);
    EXPECT_EQ(manager.ManagerType, ManagerType::QuickBuy);
    EXPECT_EQ(manager.BuyManagerCostCurrency, CostType::Angel);
}

TEST(DataManager, AMilestoneTakesTheLastOfItsPositiveBonuses) {
    LoadTestTables({{"CSV/0/breakpoint/all", "number,speed,profit\n-\n25,2,0\n50,2,3\n75,0,0"}});
    const auto& milestones = *DataManager::Instance().FindMilestoneListById(AllBusinessesId);
    EXPECT_EQ(milestones.at(0).Bonus.BonusType, BonusType::SpeedProfit);
    // Speed and profit are both positive in this row, and profit wins because it is looked at
    // last. The row for 75 has neither and keeps the empty bonus type.
    EXPECT_EQ(milestones.at(1).Bonus.BonusType, BonusType::RevenueProfit);
    EXPECT_EQ(milestones.at(1).Bonus.BonusAmount, 3);
    EXPECT_EQ(milestones.at(2).Bonus.BonusType, BonusType{});
    EXPECT_EQ(DataManager::Instance().FindMilestoneListById(11), nullptr);
}

TEST(DataManager, ReadsQuestionsAndGoals) {
    LoadTestTables({
        {"CSV/0/QuestionData", "question_dec,option_1,option_2,option_2_reward\n-\nWell^ then?,No,Yes^ sir,1^2"},
        {"CSV/0/GoalData", "goalID,goal_type\n-\n1,3\n2,3"},
        {"CSV/0/TaskData", "goalID,parameter\n-\n7,first\n7,second"},
    });
    const DataManager& data = DataManager::Instance();

    const QuestionConfig& question = data.QuestionConfigs().at(0);
    // A caret stands for a comma, which would end the field. The reward keeps its caret, since
    // there it separates parts of the value.
    EXPECT_EQ(question.QuestionDesc, "Well, then?");
    EXPECT_EQ(question.CorrectAnswer.AnswerDesc, "Yes, sir");
    EXPECT_EQ(question.CorrectAnswer.AnswerRewardInfo, "1^2");

    // Goals 1 and 2 share a type and the later row wins, whereas of two rows with goal id 7 the
    // first one does.
    EXPECT_EQ(data.FindDailyGoalConfigByLib(GoalType::UpgradeTimes)->GoalID, 2);
    EXPECT_EQ(data.FindGoalItemConfigById(7)->Parameter, "first");
    // The table has no weight column, so the weight falls back to 1.
    EXPECT_EQ(data.FindGoalItemConfigById(7)->Weight, 1);
    EXPECT_EQ(data.FindGoalItemConfigById(8), nullptr);
}

}  // namespace
}  // namespace Velmora
