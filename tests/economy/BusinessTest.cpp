/*
 * Checks the rules of the businesses: prices, income, cycles, managers, milestones, batch buying
 * and the unlocking of features. A test sets table rows and a save, boots the economy from them,
 * moves time on with Play or Jump, and compares cash, income or durations. Rows come before Boot
 * in each test that changes them. The expected figures rest on a first business that earns 10 per
 * customer in a cycle of ten seconds.
 */
#include "EconomyTest.h"
#include "economy/business/Breakpoint.h"
#include "economy/business/MultiBuyService.h"
#include "economy/notices/EventBus.h"

namespace Velmora {
namespace {

using Businesses = EconomyTest;
using Mode = MultiBuyService::MultiBuyState;
using testing::ElementsAre;

TEST_F(Businesses, ANewGameOwnsTheFirstAndBuysTheRest) {
    Boot(SaveWith().Cash(1));
    EXPECT_EQ(Biz(1).CustomerCount(), 1);
    EXPECT_THAT(Cash(), Is(1));
    EXPECT_THAT(Biz(1).FundamentalCost(), Is(107));
    EXPECT_EQ(Economy().NotBuiltBusinesses().size(), 2u);

    EXPECT_FALSE(Biz(2).Build(true));
    // Neither call adds a customer: the first costs 107 with 1 in hand, the second is a purchase
    // with a price of zero.
    Biz(1).AddCustomers(1, BigNumber(107), true);
    Biz(1).AddCustomers(1, BigNumber(), true);
    EXPECT_EQ(Biz(1).CustomerCount(), 1);

    // 1 + 1200 - 1000 leaves 201.
    Player().AddCash(BigNumber(1200));
    EXPECT_TRUE(Biz(2).Build(true));
    EXPECT_THAT(Cash(), Is(201));
    EXPECT_EQ(Progress().HighestUnlockedBusinessId(), 2);
}

TEST_F(Businesses, GiftsDoNotRaiseThePriceAndADiscountHalvesItForAWhile) {
    Boot();
    Biz(2).Build(false);
    // The nine gifts leave the price at 1000, so it follows the customers that were bought and not
    // the total.
    Give(2, 9);
    EXPECT_THAT(Biz(2).FundamentalCost(), Is(1000));

    Bonus(TimedBonusType::Discount).Claim();
    EXPECT_THAT(Biz(2).FundamentalCost(), Is(500));
    EXPECT_THAT(Biz(3).FundamentalCost(), Is(2500));
    Jump(150s);
    EXPECT_THAT(Biz(2).FundamentalCost(), Is(1000));
}

TEST_F(Businesses, BoostsAddUpRatherThanMultiply) {
    Boot(SaveWith().Business(1, 3));
    EXPECT_THAT(Biz(1).ProductionRevenue(), Is(30));
    Bonus(TimedBonusType::DoubleCash).Claim();
    Bonus(TimedBonusType::RocketCash).Claim();
    // Boosts of 2 and 5 make 7 and not 10. After a minute the 5 has run out and the 2 remains.
    EXPECT_THAT(Biz(1).ProductionRevenue(), Is(7 * 30));
    EXPECT_THAT(Biz(1).WithoutTimedIncomeBoostProductionRevenue(), Is(30));
    Jump(60s);
    EXPECT_THAT(Biz(1).ProductionRevenue(), Is(2 * 30));
}

TEST_F(Businesses, ACycleStartedByHandPaysOnce) {
    Boot(SaveWith().Business(1));
    // Without a manager, a start that is not by hand does nothing.
    Biz(1).StartProduction(false);
    EXPECT_FALSE(Biz(1).IsProducing());

    Biz(1).StartProduction(true);
    Play(5s);
    EXPECT_FLOAT_EQ(Biz(1).ProductingPercent(), 0.5);
    // Half of the cycle is done. The display shows 10 per 10 seconds, while the logic figure
    // leaves out income that does not repeat by itself.
    EXPECT_THAT(Economy().GetDisplayPerSecondRevenue(), Is(1));
    EXPECT_THAT(Economy().GetLogicPerSecondRevenue(), Is(0));
    Play(30s);
    EXPECT_THAT(Cash(), Is(10));
    EXPECT_FALSE(Biz(1).IsProducing());
}

TEST_F(Businesses, AManagerTakesOverTheRunningCycleAndAFastBusinessPaysByTheSecond) {
    Boot(SaveWith().Business(1).Business(2));
    Biz(1).StartProduction(true);
    Play(4s);
    Biz(1).UnlockAutoCollect();
    // 4 + 26 seconds make three full cycles. Had the manager started the cycle afresh, there would
    // be two, and 20 in cash.
    Play(26s);
    EXPECT_THAT(Cash(), Is(30));

    Biz(2).UnlockAutoCollect();
    // The fast business pays in steps of a second: nothing after 750 ms, then 2 at once.
    Play(750ms);
    EXPECT_THAT(Cash(), Is(30));
    Play(250ms);
    EXPECT_THAT(Cash(), Is(32));
}

TEST_F(Businesses, TheCycleFollowsEachSpeedBonusAtOnceForItsOwnTarget) {
    Boot(SaveWith().AutoBusiness(1));
    const double other = Biz(2).ProductionDuration();
    EXPECT_EQ(Biz(1).ProductionDuration(), 10);

    Economy().ProfitBonus(1, BonusType::SpeedProfit, 2, BonusSource::FromUpgrade);
    EXPECT_EQ(Biz(1).ProductionDuration(), 5);
    EXPECT_EQ(Biz(2).ProductionDuration(), other);
    // Speeds multiply, unlike income boosts: 2 from the upgrade and 5 from the milestone bring 10
    // seconds down to 1. The other business gets just the 5 meant for all.
    Economy().ProfitBonus(AllBusinessesId, BonusType::SpeedProfit, 5, BonusSource::FromMilestone);
    EXPECT_EQ(Biz(1).ProductionDuration(), 1);
    EXPECT_EQ(Biz(2).ProductionDuration(), other / 5);

    Bonus(TimedBonusType::SpeedUp).AddBonusIntervalTime(1s);
    EXPECT_EQ(Biz(1).ProductionDuration(), 0.5);
    Play(2s);
    EXPECT_EQ(Biz(1).ProductionDuration(), 1);
}

TEST_F(Businesses, ASpeedUpMovesTheEndOfTheRunningCycle) {
    Boot(SaveWith().AutoBusiness(1));
    Play(4s);
    // The seconds already run are kept, not the share of the cycle. The cycle shrinks from 10 to 5
    // seconds, 4 have passed, so it pays after one more; by share, three would be left.
    Bonus(TimedBonusType::SpeedUp).Claim();
    Play(1s);
    EXPECT_THAT(Cash(), Is(10));
}

TEST_F(Businesses, ASpeedUpThatEndsInTheFrameOfAPayoutStillSlowsTheBusinessDown) {
    Boot(SaveWith().AutoBusiness(1));
    Bonus(TimedBonusType::SpeedUp).AddBonusIntervalTime(4900ms);
    Jump(5s);
    Play(95s);
    // A business stuck at the fast five-second cycle would have made about twenty payouts in these
    // 100 seconds, so 100 in cash shows that it slowed down.
    EXPECT_THAT(Cash(), Is(100));
}

TEST_F(Businesses, MilestonesAreReachedInOrderAndActOnTheirOwnTarget) {
    // A row holds the level, the income factor, the speed factor and the target, where 99 means
    // all businesses.
    Rows("breakpoint/1", "10,3,0,1\n25,0,2,1\n50,2,0,99");
    Boot(SaveWith().Business(1).Business(3));
    Breakpoint& track = *Economy().FindBreakpointById(1);
    std::vector<int> reached;
    const auto listening = track.OnBreakpointReached.Subscribe(
        [&](Breakpoint&, const BreakpointConfig& milestone) { reached.push_back(milestone.Level); });

    // One jump from 1 to 100 customers passes all three levels, which must still fire singly and
    // in order. Income becomes 100 x 10 x 3 x 2, the cycle halves, and the third business gets
    // just the last factor of 2.
    Give(1, 99);
    EXPECT_THAT(reached, ElementsAre(10, 25, 50));
    EXPECT_THAT(Biz(1).ProductionRevenue(), Is(100 * 10 * 6));
    EXPECT_THAT(Biz(3).ProductionRevenue(), Is(2000));
    EXPECT_EQ(Biz(1).ProductionDuration(), 5);
    // After the last milestone the level is the largest int, which marks a finished track.
    EXPECT_EQ(track.CurrentBreakpointLevel(), 2147483647);
}

TEST_F(Businesses, TheTrackOfAllCountsTheBusinessWithTheFewest) {
    Rows("breakpoint/all", "5,2,0,99");
    Boot(SaveWith().Business(1, 9).Business(2, 4));
    const Breakpoint& track = *Economy().FindBreakpointById(AllBusinessesId);
    // A business not yet built counts as zero, although the others have 9 and 4.
    EXPECT_EQ(track.CustomerCount(), 0);
    EXPECT_FALSE(Player().FeatureSwitcher.IsCashExpressUnlocked());

    Biz(3).Build(false);
    EXPECT_TRUE(Player().FeatureSwitcher.IsCashExpressUnlocked());
    Give(3, 10);
    EXPECT_EQ(Economy().TheLeastCustomerBusiness()->BusinessId(), 2);
    EXPECT_FALSE(track.IsFinished());
    // The fifth customer of the second business completes the level for all, which doubles the
    // first: 9 x 10 x 2 = 180.
    Give(2, 1);
    EXPECT_THAT(Biz(1).ProductionRevenue(), Is(180));
}

TEST_F(Businesses, EachBuyModePricesItsBatch) {
    // The milestone at 4 makes Next a batch of three for a business with one customer.
    Rows("breakpoint/1", "4,2,0,1");
    Boot(SaveWith().Business(2));
    MultiBuyService& multiBuy = MultiBuyService::Instance();
    const struct {
        const char* label;
        int quantity;
        double cost;
    } modes[] = {{"+1", 1, 107}, {"+10", 10, 1478.3599}, {"Next", 3, 343.9943}, {"Max", 1, 107}, {"+1", 1, 107}};

    for (const auto& mode : modes) {
        const CustomerBatch batch = multiBuy.GetCost(Biz(1));
        EXPECT_EQ(multiBuy.MultiBuyText(), mode.label);
        EXPECT_EQ(batch.quantity, mode.quantity) << mode.label;
        EXPECT_NEAR(batch.cost.RevertToDouble(), mode.cost, 1e-3) << mode.label;
        multiBuy.Next();
    }
}

TEST_F(Businesses, MaxIsTheLargestAffordableBatchAndSoIsNextOnAFinishedTrack) {
    Boot();
    for (const int count : {1, 2, 3, 99, 100, 150, 1024, 50'000}) {
        // Cash for exactly this batch must buy all of it, and a thousandth less must buy one
        // fewer, though the offer does not drop below one.
        Progress().Cash = MultiBuyService::GetLevelUpTotalCost(Biz(1), count);
        EXPECT_EQ(MultiBuyService::FindMax(Biz(1)).quantity, count);
        Progress().Cash.Edit().Times(0.999);
        EXPECT_EQ(MultiBuyService::GetMultipleLevelUpCost(Mode::Next, Biz(1)).quantity, std::max(1, count - 1));
    }

    Progress().Cash = BigNumber(1, BigNumber::MaxUnits);
    // With nearly endless cash the batch stops where the customer count would reach the largest
    // int.
    EXPECT_EQ(MultiBuyService::FindMax(Biz(1)).quantity, 2147483647 - Biz(1).CustomerCount());
}

TEST_F(Businesses, FeaturesUnlockOnceAndInOrder) {
    remoteConfig = R"({"misc_config": {"enable_question": false}})";
    Boot();
    std::vector<int> events;
    const auto listening = EventBus::Instance().OnNewEventUnlocked.Subscribe(
        [&](EventType event) { events.push_back(static_cast<int>(event)); });

    // The repeated 6 adds no second round of events.
    for (const int businessId : {5, 6, 6, 8}) EventBus::Instance().OnBusinessUnlocked(businessId);
    EXPECT_THAT(events, ElementsAre(3, 5, 4, 8, 10, 12));

    // With questions allowed again, the relaunch unlocks them from the saved progress, without a
    // new purchase.
    Progress().HighestUnlockedBusinessId = 8;
    remoteConfig = "{}";
    Relaunch();
    EXPECT_TRUE(Player().FeatureSwitcher.IsQuestionUnlocked());
}

}  // namespace

}  // namespace Velmora
