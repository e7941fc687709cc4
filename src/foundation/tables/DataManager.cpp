/*
 * Fills the design tables of one theme and answers lookups in them. For each table, Initialize
 * builds the path from a pattern, has the loader parse the text and passes every record through a
 * reader that makes a typed row. The rows are then kept as a list, reduced to one per id, or
 * indexed by a key. Lookups hand out pointers into these containers, so Initialize has to run
 * first, and running it again can invalidate pointers already given out.
 */
#include "foundation/tables/DataManager.h"

#include <algorithm>

#include <fmt/core.h>

#include "foundation/tables/TableRow.h"

namespace Velmora {
namespace {

// {0} is the theme.
constexpr std::string_view BusinessConfigCsvPath = "CSV/{0}/BusinessConfig";
constexpr std::string_view UpgradeConfigCsvPath = "CSV/{0}/UpgradeableConfig";
constexpr std::string_view AngelUpgradeConfigCsvPath = "CSV/{0}/UpgradeAngel";
// {1} is a business id or "all": theme value 1 and business 3 give "CSV/1/breakpoint/3".
constexpr std::string_view MilestoneConfigCsvPath = "CSV/{0}/breakpoint/{1}";
constexpr std::string_view ManagersConfigCsvPath = "CSV/{0}/Managers";
constexpr std::string_view QuestionConfigCsvPath = "CSV/{0}/QuestionData";
constexpr std::string_view DailyTaskConfigCsvPath = "CSV/{0}/GoalData";
constexpr std::string_view MainTaskConfigCsvPath = "CSV/{0}/TaskData";
constexpr std::string_view BusinessBubbleConfigCsvPath = "CSV/{0}/BusinessBubble";
constexpr std::string_view BusinessGildConfigCsvPath = "CSV/{0}/GildConfig";
constexpr std::string_view FreeBonusConfigCsvPath = "CSV/{0}/Freebonus";
// This path and the next have no placeholder, so every theme shares these tables; the formatter
// ignores the unused arguments.
constexpr std::string_view CheckInConfigCsvPath = "CSV/LoginAward";
constexpr std::string_view UnitsCsvPath = "CSV/Units";

// Each id from 1 to this number needs its own milestone file, or Initialize throws.
constexpr int BusinessesWithMilestones = 10;

/// Reads the tables of one theme.
struct ThemeTables {
    // Only a reference, so the loader has to outlive this object. Initialize keeps it no longer
    // than its own call.
    const CSVLoader& loader;
    EventTheme theme;

    // The row type follows from the reader passed in. `name` matters only to a pattern with {1}.
    template <typename Config>
    std::vector<Config> Read(std::string_view pathPattern, Config (*readRow)(const TableRow&),
                             std::string_view name = {}) const {
        const std::string path = fmt::format(fmt::runtime(pathPattern), static_cast<int>(theme), name);
        const CSVTable table = loader.LoadCSV(path);
        std::vector<Config> configs;
        for (const CSVRecord& record : table.Records()) configs.push_back(readRow(TableRow(path, table, record)));
        return configs;
    }
};

/// A later row replaces an earlier one with the same key.
template <typename Key, typename Config>
std::map<Key, Config> IndexBy(Key Config::*key, const std::vector<Config>& configs) {
    std::map<Key, Config> index;
    for (const Config& config : configs) index[config.*key] = config;
    return index;
}

/// A later row takes the place of an earlier one with the same id.
template <typename Config>
std::vector<Config> OnePerId(const std::vector<Config>& rows) {
    // The replacement keeps the earlier position: rows with ids 1, 2, 1 come out as the third row,
    // then the second.
    std::vector<Config> configs;
    for (const Config& row : rows) {
        const auto earlier = std::ranges::find(configs, row.Id, &Config::Id);
        if (earlier == configs.end()) {
            configs.push_back(row);
        } else {
            *earlier = row;
        }
    }
    return configs;
}

// The pointer leads into the map itself, so callers must not keep it beyond the entry's life.
template <typename Key, typename Value>
const Value* Find(const std::map<Key, Value>& map, Key key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// The two cells are taken over as they stand. Upgrade and manager prices then go through
// SetNumber, while the business amounts are used directly.
BigNumber ReadAmount(const TableRow& row, std::string_view numberColumn, std::string_view unitsColumn) {
    BigNumber amount;
    row.Read(numberColumn, amount.number);
    row.Read(unitsColumn, amount.units);
    return amount;
}

template <typename Config>
void ReadInfluence(const TableRow& row, std::string_view column, Config& config) {
    // The id itself is kept too: 99 gives AllBusiness and matches the key of the shared
    // milestones, while 5 gives OneBusiness.
    row.Read(column, config.InfluenceBusinessId);
    const bool all = config.InfluenceBusinessId == AllBusinessesId;
    config.InfluenceType = all ? InfluenceType::AllBusiness : InfluenceType::OneBusiness;
}

BusinessConfig ReadBusiness(const TableRow& row) {
    BusinessConfig config;
    row.Read("id", config.Id);
    row.Read("name", config.DisplayName);
    config.BaseRevenue = ReadAmount(row, "single", "unit2");
    config.BaseCost = ReadAmount(row, "buy_fisrt", "unit3");
    row.Read("Rate", config.Rate);
    // A cell of 7 becomes the factor 1.07. Without the check for the column, a rate left at 0
    // would turn into 1.
    if (std::ranges::count(row.Columns(), "Rate") > 0) config.Rate = config.Rate / 100 + 1;  // The cell is in percent.
    row.Read("time", config.ProductionDuration);
    return config;
}

// The cash and officer tables share one layout and name no currency, so the caller supplies it as
// a template argument. That also keeps the signature that Read expects.
template <CostType Currency>
UpgradeConfig ReadUpgrade(const TableRow& row) {
    UpgradeConfig config;
    row.Read("id", config.Id);
    ReadInfluence(row, "businessID", config);
    row.Read("profit", config.UpgradeAmount);
    config.UpgradeCost.SetNumber(ReadAmount(row, "price", "unit"));
    row.Read("type", config.UpgradeType);
    config.CostType = Currency;
    return config;
}

BreakpointConfig ReadMilestone(const TableRow& row) {
    BreakpointConfig config;
    row.Read("number", config.Level);
    ReadInfluence(row, "effect_businessID", config);

    // Of a row with both bonuses, the one in the later column counts.
    for (const std::string& column : row.Columns()) {
        // Only an amount above zero replaces the bonus. With profit 2 and then speed 3 the speed
        // bonus stays; with speed 0 the profit bonus does. If neither is positive, the bonus keeps
        // its default type, which is none of the BonusType values.
        if (column != "profit" && column != "speed") continue;
        BasicBonus bonus{.BonusType = column == "profit" ? BonusType::RevenueProfit : BonusType::SpeedProfit};
        row.Read(column, bonus.BonusAmount);
        if (bonus.BonusAmount > 0) config.Bonus = bonus;
    }
    return config;
}

std::string ReadUnit(const TableRow& row) {
    std::string abbreviation;
    row.Read("abbr", abbreviation);
    return abbreviation;
}

// One prefix names three columns: "option_1", "option_1_result" and "option_1_reward".
AnswerItemConfig ReadAnswer(const TableRow& row, const std::string& option) {
    AnswerItemConfig config;
    row.ReadProse(option, config.AnswerDesc);
    row.ReadProse(option + "_result", config.AnswerResultFor);
    row.Read(option + "_reward", config.AnswerRewardInfo);
    return config;
}

QuestionConfig ReadQuestion(const TableRow& row) {
    QuestionConfig config;
    row.Read("question_ID", config.QuestionId);
    row.Read("weight", config.Weight);
    row.ReadProse("question_dec", config.QuestionDesc);
    // The column decides which answer is right: the table must hold the wrong one under option_1
    // and the correct one under option_2.
    config.WrongAnswer = ReadAnswer(row, "option_1");
    config.CorrectAnswer = ReadAnswer(row, "option_2");
    return config;
}

// Serves both the daily and the main goals. The column names have to match the headers letter for
// letter, "goal_reawrd" included, so a spelling can change only in both places together.
GoalItemConfig ReadGoal(const TableRow& row) {
    GoalItemConfig config;
    row.Read("goalID", config.GoalID);
    row.Read("goal_type", config.GoalType);
    row.Read("parameter", config.Parameter);
    row.Read("goal_reawrd", config.GoalReward);
    row.Read("goal_dec", config.Desc);
    row.Read("weight", config.Weight);
    return config;
}

std::string ReadLoginAward(const TableRow& row) {
    std::string reward;
    row.Read("login_award", reward);
    return reward;
}

BusinessBubbleConfig ReadBubble(const TableRow& row) {
    BusinessBubbleConfig config;
    row.Read("BubbleMaxStayTimeInSecond", config.BubbleMaxStayTimeInSecond);
    row.Read("BubbleAppearIntervalTimeInSecond", config.BubbleAppearIntervalTimeInSecond);
    row.Read("BubbleEnergy", config.BubbleEnergy);
    row.Read("BubbleCashRewardRate", config.BubbleCashRewardRate);
    row.Read("BoostStayTimeInSecond", config.BoostStayTimeInSecond);
    row.Read("BoostCashRewardIntervalTimeInSecond", config.BoostCashRewardIntervalTimeInSecond);
    row.Read("BoostCashRewardRate", config.BoostCashRewardRate);
    return config;
}

BusinessGildConfig ReadGildLevel(const TableRow& row) {
    BusinessGildConfig config;
    row.Read("level", config.GildLevel);
    row.Read("profit", config.GildBonusRate);
    row.Read("cost", config.GildCost);
    return config;
}

// Rows are later reduced by "ID", not by "manager_ID", so several rows may share a manager id.
// Unlike upgrades, each row states its own currency.
ManagerConfig ReadManager(const TableRow& row) {
    ManagerConfig config;
    row.Read("ID", config.Id);
    row.Read("manager_ID", config.ManagerId);
    row.Read("manager_name", config.ManagerDisplayName);
    ReadInfluence(row, "business_ID", config);
    row.Read("profit", config.ProfitAmount);
    row.Read("type", config.ManagerType);
    config.BuyManagerCostAmount.SetNumber(ReadAmount(row, "price", "unit"));
    row.Read("price_type", config.BuyManagerCostCurrency);
    return config;
}

WeightRewardItem ReadFreeBonus(const TableRow& row) {
    WeightRewardItem item;
    row.Read("weight", item.weight);
    row.Read("reward", item.reward);
    return item;
}

}  // namespace

void DataManager::Initialize(EventTheme eventTheme, const CSVLoader& csvLoader) {
    const ThemeTables tables{csvLoader, eventTheme};

    // Each table replaces its predecessor as soon as it is read. If a later one throws, those
    // before it are already new and the rest are unchanged.
    _businessConfigs = tables.Read(BusinessConfigCsvPath, ReadBusiness);
    _cashUpgradeConfigs = OnePerId(tables.Read(UpgradeConfigCsvPath, ReadUpgrade<CostType::Cash>));
    _angelUpgradeConfigs = OnePerId(tables.Read(AngelUpgradeConfigCsvPath, ReadUpgrade<CostType::Angel>));
    for (int id = 1; id <= BusinessesWithMilestones; ++id) {
        _milestoneDic[id] = tables.Read(MilestoneConfigCsvPath, ReadMilestone, std::to_string(id));
    }
    _milestoneDic[AllBusinessesId] = tables.Read(MilestoneConfigCsvPath, ReadMilestone, "all");
    // The position of a row is its meaning: the first is unit 1, the second unit 2. Reordering the
    // table would relabel every amount.
    _units = tables.Read(UnitsCsvPath, ReadUnit);
    _questionConfigs = tables.Read(QuestionConfigCsvPath, ReadQuestion);
    // Of several daily goals with the same type only the last remains, so the type identifies the
    // goal.
    _dailyGoalItemDic = IndexBy(&GoalItemConfig::GoalType, tables.Read(DailyTaskConfigCsvPath, ReadGoal));
    _mainGoalItemConfigs = tables.Read(MainTaskConfigCsvPath, ReadGoal);
    _loginAward = tables.Read(CheckInConfigCsvPath, ReadLoginAward);
    const std::vector<BusinessBubbleConfig> bubbleRows = tables.Read(BusinessBubbleConfigCsvPath, ReadBubble);
    // One set of values is kept: the last row's, or the defaults when the table has no rows.
    _businessBubbleConfig = bubbleRows.empty() ? BusinessBubbleConfig() : bubbleRows.back();
    _businessGildConfigs = tables.Read(BusinessGildConfigCsvPath, ReadGildLevel);
    _managerConfigs = OnePerId(tables.Read(ManagersConfigCsvPath, ReadManager));
    _freeBonusConfig = tables.Read(FreeBonusConfigCsvPath, ReadFreeBonus);
}

const std::vector<BreakpointConfig>* DataManager::FindMilestoneListById(int milestoneId) const {
    return Find(_milestoneDic, milestoneId);
}

const GoalItemConfig* DataManager::FindGoalItemConfigById(int goalId) const {
    // The main goals are not reduced by id, so the first of any duplicates is the one found.
    const auto found = std::ranges::find(_mainGoalItemConfigs, goalId, &GoalItemConfig::GoalID);
    return found == _mainGoalItemConfigs.end() ? nullptr : &*found;
}

const GoalItemConfig* DataManager::FindDailyGoalConfigByLib(GoalType goalType) const {
    return Find(_dailyGoalItemDic, goalType);
}

std::string DataManager::GetUnitStr(int unit) const {
    // Units count from 1 and the list from 0. With 3 rows, unit 3 reads index 2, while 0, 4 and
    // negative units give an empty string.
    if (unit <= 0 || unit > std::ssize(_units)) return {};
    return _units[static_cast<std::size_t>(unit) - 1];
}

}  // namespace Velmora
