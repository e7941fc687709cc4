/*
 * Checks the behaviour events sent about the player: which ones are reported, how often, and with
 * what values. Some tests build events directly through Get and its chained setters and read the
 * fields. The others play on a booted economy, then have Delivered pause the world, so that
 * waiting events reach the simulated backend, and compare the lines it returns. Reports to the
 * other SDKs are read from the journal.
 */
#include <nlohmann/json.hpp>

#include "backend/config/VoskBonusConfig.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "economy/EconomyTest.h"
#include "economy/bubbles/BusinessBubble.h"
#include "economy/goals/GoalService.h"
#include "economy/goals/MainGoalStrategy.h"
#include "economy/prestige/Angel.h"
#include "economy/prestige/Gild.h"
#include "economy/shop/Shop.h"
#include "engine/fields/Json.h"
#include "simulated/backend/LocalBackend.h"
#include "simulated/sdk/SdkJournal.h"

namespace Velmora {
namespace {

using KorbEventTrackHelper::Get;
using testing::ElementsAre;
using testing::IsEmpty;

class BehaviourEvents : public EconomyTest {
protected:
    void BootTracked(const SaveWith& save) {
        Boot(save);
        TrackService::Instance().Setup();
        Step();
    }

    /// The behaviour events since the last call: each name, then the values of those `members` that it has.
    std::vector<std::string> Delivered(std::initializer_list<const char*> members) {
        // The pause sends the queued events off, and Settle gives them time to arrive before the
        // backend is read.
        GetWorld().SetPaused(true);
        Settle();
        GetWorld().SetPaused(false);

        std::vector<std::string> lines;
        const auto events = Platform::Use<Simulated::LocalBackend>().RecentEvents();
        // The cursor passes events of other streams too, so each event is looked at once. It
        // relies on the backend keeping earlier events in their places.
        for (; _seen < events.size(); ++_seen) {
            if (events[_seen].stream != "behavior") continue;
            const Engine::JsonValue event = Engine::ParseJson(events[_seen].json);
            std::string& line = lines.emplace_back(events[_seen].name);
            for (const char* member : members) {
                // Values are written as JSON, so text keeps its quotes in the expected lines.
                // Members that an event lacks are skipped without a gap.
                if (event.contains(member)) line += " " + event[member].dump();
            }
        }
        return lines;
    }

private:
    size_t _seen = 0;
};

TEST_F(BehaviourEvents, CarryThePlayersStateOnceThereIsOne) {
    KorbEventSystem::KorbBehaviorEventModel onlyNamed;
    onlyNamed.event_name = "open_shop";
    // Before Boot there is no player, so the event carries nothing but its name.
    EXPECT_EQ(Get("open_shop").ToString(), onlyNamed.ToString());

    Boot(SaveWith().AutoBusiness(1, 25).Business(2, 3).Cash(2.5, 3).Diamonds(7).LifetimeCash(1e10));
    const Angel& angel = Economy().GetAngel();
    const Angel::AngelClaimInfo claim = angel.GetAngelClaimInfo();
    const auto event =
        Get("show_claim_page").BusinessStatus().AngelStatus(claim).ClaimCategory(claim).ClaimMultiple(angel);
    EXPECT_EQ(event.current_map, "MainMap");
    EXPECT_EQ(event.current_cash_quantity, 2.5);
    EXPECT_EQ(event.current_cash_unit, 3);
    EXPECT_EQ(event.current_diamonds, 7);
    EXPECT_DOUBLE_EQ(event.current_earning_quantity, 25);
    // Each part is a business id and its count, and business 3, which has none, is listed with 0.
    EXPECT_EQ(event.business_status, "1-25/2-3/3-0/");
    EXPECT_EQ(event.officer_willbuy_quantity, 200);
    EXPECT_EQ(event.claim_category, "good");
    EXPECT_DOUBLE_EQ(event.claim_multiple_quantity, 15);
}

TEST_F(BehaviourEvents, SettersConvertWhatTheyAreGiven) {
    // Negative time becomes 0, and 2500 ms are cut to 2 whole seconds, not rounded.
    EXPECT_EQ(Get().DoubleCashRemainTime(-5).doublecash_remain_time, 0);
    EXPECT_EQ(Get().UseTime(2500ms).use_time, 2);
    EXPECT_EQ(Get().ClaimCategory(Angel::AngelClaimInfo()).claim_category, "0");
    EXPECT_EQ(Get().ShopItem(VoskClient::TimeSkipConsumable{.skip_days = 3}).skiptime_type, "skip_3_day");

    const RewardItem diamonds{PropType::Currency, 2, 500};
    EXPECT_EQ(Get().ExtraCash(diamonds).extra_cash_quantity, 500);
    EXPECT_EQ(Get().RewardType(diamonds).reward_type, "diamonds");
    EXPECT_EQ(Get().QuestionReward({PropType::Currency, 1, BigNumber(2, 4)}).question_reward_unit, 4);
    ExpectLog("ExtraCash 未支持的奖励类型");
    // An unsupported reward is logged and counts as 0 instead of failing.
    EXPECT_EQ(Get().ExtraCash({}).extra_cash_quantity, 0);
}

TEST_F(BehaviourEvents, AMainTasksCashRewardIsReportedAsZero) {
    // The first reward is 5 of currency 2, diamonds; the second is of currency 1, cash, and is the
    // one expected as 0.
    Rows("TaskData", "1,1,1,1:2:5\n2,1,1,1:1:15:0");
    Boot(SaveWith().AutoBusiness(1, 25));
    MainGoalStrategy& chain = GoalService::Instance().GetMainGoalStrategy();
    EXPECT_EQ(Get().MainTask(*chain.MainGoalItem()).main_task_reward, 5);

    Give(1, 1);
    chain.ClaimGoal();
    const auto event = Get().MainTask(*chain.MainGoalItem());
    EXPECT_EQ(event.main_task_id, 2);
    EXPECT_EQ(event.main_task_reward, 0);
}

TEST_F(BehaviourEvents, BuildsAndMilestonesAreCountedAcrossAReset) {
    Rows("breakpoint/2", "25,2,0,2");
    BootTracked(SaveWith().Business(1).LifetimeCash(1e10));
    auto& journal = Platform::Use<Simulated::SdkJournal>();
    // Empties both records first, so each round returns what the growth of business 2 alone
    // caused.
    const auto growBusinessTwo = [&] {
        Delivered({});
        journal.Clear();
        Biz(2).Build(false);
        Give(2, 25);
        return Delivered({"business_id", "unlock_times", "customer_amount", "reach_times", "claim_times_milestone"});
    };
    const auto aLevelReport = testing::Contains(testing::HasSubstr("_level"));

    // The first round has more events than these, so a subset is checked. No claim has happened
    // yet, and the repeat line therefore ends after its reach count of 1.
    EXPECT_THAT(growBusinessTwo(), testing::IsSupersetOf({"unlock_business 2 1", "reach_milestone 2 25",
                                                          "reach_milestone_repeat 2 25 1"}));
    EXPECT_THAT(journal.Lines(),
                testing::IsSupersetOf({"analytics finish_level business_2", "analytics start_level business_3"}));

    Economy().GetAngel().Claim(true);
    // After the reset the match is exact: "reach_milestone" and the level reports are gone, the
    // unlock and reach counts stand at 2, and the last 1 is the number of claims.
    EXPECT_THAT(growBusinessTwo(), ElementsAre("unlock_business 2 2", "reach_milestone_repeat 2 25 2 1"));
    EXPECT_THAT(journal.Lines(), testing::Not(aLevelReport));
}

TEST_F(BehaviourEvents, EachBusinessAndTheCashExpressAreReportedTheFirstTime) {
    BootTracked(SaveWith().Business(1));
    const auto build = [&](int id) {
        Biz(id).Build(false);
        std::vector<std::string> lines = Delivered({"business_id"});
        // Dropped because it is sent at every unlock, while this test is about the reports that
        // come once.
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("unlock_business"); });
        return lines;
    };
    // Building 3 reports 2 as well, though 2 is not built yet; building 2 afterwards therefore
    // adds just the cash express.
    EXPECT_THAT(build(3), ElementsAre("first_unlock_business 2", "first_unlock_business 3"));
    EXPECT_THAT(build(2), ElementsAre("get_cash_express_free"));

    // The reset takes the businesses away but not the memory of these reports.
    Economy().GetAngel().Claim(true);
    EXPECT_THAT(build(2), IsEmpty());
    EXPECT_THAT(build(3), IsEmpty());
}

TEST_F(BehaviourEvents, BuyingAllGildingAllAndSpendingDiamondsAreReported) {
    Rows("UpgradeableConfig", "4,1,1,2,10\n5,1,1,2,10\n6,1,1,2,10");
    Rows("GildConfig", "1,17.77,1");
    BootTracked(SaveWith().Business(1).Cash(25).GoldTickets(3).Diamonds(2));

    Economy().UpgradeAll(CostType::Cash);
    Economy().UpgradeAll(CostType::Angel);
    // Cash of 25 pays for two upgrades at 10 each, 4 and 5, and not for 6. A purchase that finds
    // nothing to buy is still reported, as -1~-1.
    EXPECT_THAT(Delivered({"upgrade_range", "method"}),
                ElementsAre(R"(buy_all_upgrades "4~5" "Cash")", R"(buy_all_upgrades "-1~-1" "Angel")"));

    // The three tickets gild each business once. Just the last gilding completes the round, so the
    // one event names business 2.
    for (const int id : {3, 1, 2}) Economy().GetGild().UpgradeGildForSpecificBusiness(id);
    EXPECT_THAT(Delivered({"business_id", "gild_round"}), ElementsAre("gild_round 2 2"));

    Economy().GetShop().BuyTimeSkipProp({.skip_days = 7, .need_coins = 1});
    Economy().GetShop().BuyMultipleProfitProp({.boost = 3, .need_coins = 1});
    EXPECT_THAT(Platform::Use<Simulated::SdkJournal>().Lines(),
                testing::IsSupersetOf({"analytics event buy_timewarps main=skip_7_in_days",
                                       "analytics event buy_income_boost main=income_boost_x3"}));
}

TEST_F(BehaviourEvents, EveryTenthBubbleIsReported) {
    // Set before the boot so that the game starts with these features on.
    remoteConfig = EverythingOn;
    BootTracked(SaveWith().AutoBusiness(1));
    BusinessBubble& bubble = *Economy().FindBusinessBubbleById(1);
    Delivered({});
    // Raises the collect event by hand; nine times stay silent, and the tenth brings the report.
    for (int i = 0; i < 9; ++i) bubble.OnBubbleCollect.Raise(bubble);
    EXPECT_THAT(Delivered({}), IsEmpty());
    bubble.OnBubbleCollect.Raise(bubble);
    EXPECT_THAT(Delivered({}), ElementsAre("get_reward_bubble_bonus"));
}

}  // namespace
}  // namespace Velmora
