/*
 * Checks the look-ups by which the UI turns ids, states and goals into sprites, colours and texts.
 * Two tests work on the bare engine fixture and compare a few chosen answers, including what comes
 * back for an id or state without an entry. The last one starts a game on a save and sends the
 * rows of the shipped tables through the same look-ups, so a row added without its picture fails
 * here.
 */
#include "foundation/records/ProgressRecords.h"
#include "foundation/tables/DataManager.h"
#include "support/engine/EngineTest.h"
#include "support/game/Game.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/businesses/BusinessViewSetting.h"
#include "ui/settings/businesses/ManagerViewSetting.h"
#include "ui/settings/look/UIColorSetting.h"
#include "ui/settings/rewards/CheckInViewSetting.h"
#include "ui/settings/rewards/RewardViewSetting.h"
#include "ui/settings/rewards/ShopSetting.h"
#include "ui/settings/tasks/TaskViewSetting.h"

namespace Testing {
namespace {

using namespace Velmora;
using Engine::Color;

using ViewSettingsTest = EngineTest;

TEST_F(ViewSettingsTest, LookUpsPickByIdAndState) {
    const BusinessViewSetting& businesses = ViewSettings().GetBusinessViewSetting();
    for (const int id : {0, 1, 10, 99}) {
        EXPECT_EQ(businesses.GetIconSpriteById(id).Name(), fmt::format("Common/business-{}", id));
    }
    // The ids with a sprite have gaps: 10 and 99 have one, 11 between them does not, and the
    // answer is an empty sprite rather than a neighbour's.
    EXPECT_FALSE(businesses.GetIconSpriteById(11));

    // Taken by value, so the colour cleared on the next line does not change the object behind
    // ViewSettings().
    UIColorSetting colors = ViewSettings().GetUIColorSetting();
    colors.shopDialogTitleFontOutlineColor = Color::Clear();
    EXPECT_EQ(colors.GetDialogTitleFontOutlineColor(DialogID::DialogID_UIShopDialog), Color::Clear());
    EXPECT_EQ(colors.GetFullScreenDialogBackgroundColor(DialogID::DialogID_UIShopDialog).first,
              colors.breakpointDialog.first);

    const CheckInViewSetting& days = ViewSettings().GetCheckInViewSetting();
    EXPECT_EQ(days.NormalDayCheckinBackground(CheckInViewState::Incoming), days.NormalDayCheckinBackground_normal);
    EXPECT_EQ(days.LastDayCheckinBackgroundColor(CheckInViewState::Incoming), days.LastDayCheckinBackgroundColor_lock);
    ExpectLog("LastDayCheckinIconColor");
    EXPECT_EQ(days.LastDayCheckinIconColor(static_cast<CheckInViewState>(9)), Color::White());

    // An index below zero throws, unlike the unmatched state above, which logs and falls back to
    // white.
    EXPECT_THROW(ViewSettings().GetShopSetting().GetShopIconByType(ShopItemType::Bonus, -1), std::out_of_range);
}

TEST_F(ViewSettingsTest, RewardsAreAddedUpByKind) {
    const auto of = [](Currency currency, CurrencyAmount amount) {
        return RewardItem{PropType::Currency, static_cast<int>(currency), amount};
    };
    // Coins come twice with cash between them, so the 12 expected below is 5 + 7 and not just the
    // last entry. Nothing adds gold tickets, which must therefore stay 0.
    const RewardItem rewards[] = {of(Currency::Coins, 5),
                                  of(Currency::Cash, BigNumber(40)),
                                  of(Currency::Coins, 7),
                                  {PropType::CashExpress, 0, 2}};
    const RewardTotals totals = RewardViewSetting::CountRewards(rewards);
    EXPECT_EQ(std::tuple(totals.cash.number, totals.coins, totals.goldTickets, totals.cashExpress),
              std::tuple(40, 12, 0, 2));
}

TEST_F(Play, EveryShippedGoalAndManagerCanBeShown) {
    const Game game(SaveWith().TutorialsDone());
    const DataManager& tables = DataManager::Instance();
    std::vector<GoalItemConfig> goals = tables.MainGoalItemConfigs();
    for (const auto& [type, config] : tables.DailyGoalItemDic()) goals.push_back(config);
    for (const GoalItemConfig& config : goals) {
        const GoalSubItem goal(config, std::make_shared<GoalItemData>());
        EXPECT_TRUE(ViewSettings().GetTaskViewSetting().GetTaskGoalIcon(goal)) << config.Desc;
        // A brace left in the text would be a placeholder that was never filled in.
        EXPECT_THAT(TaskViewSetting::GetTaskGoalDesc(goal), Not(testing::HasSubstr("{")));
    }
    for (const ManagerConfig& manager : tables.ManagerConfigs()) {
        // The sprite goes by ManagerId, while a failure names the row by its Id.
        EXPECT_TRUE(ViewSettings().GetManagerViewSetting().GetManagerSpriteById(manager.ManagerId)) << manager.Id;
    }
}

}  // namespace
}  // namespace Testing
