/*
 * Checks what the economy pays for time in the background, across a restart and across a relaunch.
 * Tests boot businesses with a known income, move the clock, and compare the cash with whole
 * cycles worked out by hand. Automated businesses are paid for the absence at the return, while
 * one run by hand finishes its single cycle in a later frame.
 */
#include "EconomyTest.h"
#include "economy/bubbles/BusinessBubble.h"
#include "economy/goals/DailyGoalStrategy.h"
#include "economy/goals/GoalService.h"
#include "economy/offers/BaseCreator.h"
#include "economy/rewards/DailyCheckIn.h"

namespace Velmora {
namespace {

using OfflineEarnings = EconomyTest;

TEST_F(OfflineEarnings, PayTheWholeCyclesUnderTheBonusesThatRanMeanwhile) {
    const struct {
        TimeSpan speedUp;
        TimeSpan doubleCash;
        // Of the 95 s, 30 s at double speed do the work of 60, so {30s, 12s} has 125 s of work, or
        // 12 cycles. Double cash covers 12 s, which is 24 s of work and so the first 2 cycles: 2 *
        // 2 + 10.
        int paidCycles;
    } cases[] = {
        {0s, 0s, 9}, {30s, 0s, 12}, {30s, 40s, 2 * 7 + 5}, {30s, 12s, 2 * 2 + 10}, {0s, 1h, 2 * 9}, {1h, 0s, 19},
    };

    for (const auto& absence : cases) {
        RestartWorld();
        Boot(SaveWith().AutoBusiness(1));
        if (absence.speedUp > 0s) Bonus(TimedBonusType::SpeedUp).AddBonusIntervalTime(absence.speedUp);
        if (absence.doubleCash > 0s) Bonus(TimedBonusType::DoubleCash).AddBonusIntervalTime(absence.doubleCash);
        Away(95s);
        EXPECT_THAT(Cash(), Is(10 * absence.paidCycles));
        EXPECT_EQ(Economy().GetAwayReward().value().AwayTimeSpan, 95s);

        // In all six cases the next payment is 5 s away. Under the long speed-up 19 cycles fit
        // exactly, and a new one takes 5 s.
        Play(4750ms);
        EXPECT_THAT(Cash(), Is(10 * absence.paidCycles));
        Play(250ms);
        EXPECT_GT(Cash(), BigNumber(10 * absence.paidCycles));
    }
}

TEST_F(OfflineEarnings, PayARoundTotalAndDoubleTheOneThatWasShown) {
    Boot(SaveWith().AutoBusiness(1));
    Away(1000s);
    EXPECT_THAT(Cash(), Is(1000));
    const AwayReward shown = Economy().GetAwayReward().value();

    Away(20s);
    // Without an argument this doubles the last absence, 20 more; with shown it adds the 1000 of
    // the first.
    Economy().ClaimDoubleOfflineReward();
    EXPECT_THAT(Cash(), Is(1040));
    Economy().ClaimDoubleOfflineReward(shown);
    EXPECT_THAT(Cash(), Is(2040));
}

TEST_F(OfflineEarnings, CountMoreCyclesThanFitIn32Bits) {
    // From one customer on, business 2 runs 1000 times as fast: 2000 cycles a second over 8 weeks
    // make 9,676,800,000.
    Rows("breakpoint/2", "1,0,1000,2");
    Boot(SaveWith().Business(1).AutoBusiness(2));
    Relaunch(std::chrono::weeks(8));
    EXPECT_THAT(Cash(), Is(8 * 7 * 86'400 * 2000.0));
}

TEST_F(OfflineEarnings, LeaveOutBusinessesRunByHandAndAClockSetBack) {
    Boot(SaveWith().Business(1).AutoBusiness(3));
    Biz(1).StartProduction(true);
    // Two minutes back and three forward make one, too short for the 100 s cycle of business 3.
    // Counted as three, the absence would hold a cycle.
    Away(-2min);
    Relaunch(3min);
    EXPECT_FALSE(Economy().GetAwayReward());
    EXPECT_EQ(Progress().LastActiveInfo.LastActiveTime(), MinDateTime);
    Step();
    EXPECT_THAT(Cash(), Is(10));
}

TEST_F(OfflineEarnings, AnySplitIntoPlayAndAbsencePaysTheSame) {
    for (const double cycle : {0.013, 0.5, 1.0, 1.7, 10.0, 47.0}) {
        RestartWorld();
        Rows("BusinessConfig", "1,Only,100,7,1," + std::to_string(cycle));
        Boot(SaveWith().AutoBusiness(1));
        const DateTime start = clock.UtcNow();

        // Only a relaunch may shift the cycle, by the fraction of a second that the save drops.
        double slack = std::max(cycle, 1.0);
        for (int turn = 0; turn < 12; ++turn) {
            Play(std::chrono::milliseconds(random.Range(100, 20'000)));
            const std::chrono::milliseconds absence(random.Range(100, 5'000'000));
            if (turn % 3 == 0) Away(absence);
            if (turn % 3 == 1) AwayUntilRestart(absence);
            if (turn % 3 == 2) Relaunch(absence);
            if (turn % 3 == 2) slack += 1;
            // A cycle pays 1, so cash times cycle is the time paid for.
            EXPECT_NEAR(Cash().RevertToDouble() * cycle, TimeUtils::TotalSeconds(clock.UtcNow() - start), slack)
                << "cycle " << cycle << ", turn " << turn;
        }
    }
}

TEST_F(OfflineEarnings, ARestartSetsEverythingGoingAgain) {
    remoteConfig = EverythingOn;
    Rows("GoalData", "1,3,1,1:2:5");
    Boot(SaveWith().AutoBusiness(1).Business(3).FeaturesUnlocked());
    Economy().InitializeCheckIn();
    GoalService::Instance().InitializeDailyGoal();
    const BaseCreator& offer = *Economy().FindCreatorByType(CreatorType::Discount);

    for (int restart = 0; restart < 2; ++restart) {
        Progress().Cash = BigNumber();
        Biz(3).StartProduction(true);
        Bonus(TimedBonusType::Discount).Claim();
        AwayUntilRestart(25h);
        // This is 25 hours at 1 a second. Business 3, run by hand, adds its 1000 in the frames
        // played afterwards.
        EXPECT_THAT(Cash(), Is(25 * 3600));
        EXPECT_FALSE(Bonus(TimedBonusType::Discount).Enable());
        EXPECT_TRUE(offer.IsAvailable());

        Play(30s);
        EXPECT_THAT(Cash(), Is(25 * 3600 + 30 + 1000));
        EXPECT_TRUE(Economy().FindBusinessBubbleById(1)->BubbleWaiting());
        Play(60s);
        EXPECT_FALSE(offer.IsAvailable());
    }

    Away(20h);
    Step();
    // Absences of 25, 25 and 20 hours from 9:00 lead into the fourth day.
    EXPECT_EQ(Economy().GetDailyCheckIn()->GetCheckInInfo().TodayInPeriod, 4);
    EXPECT_EQ(Progress().DailyGoalData.ActiveDateTime(), clock.UtcNow());
}

TEST_F(OfflineEarnings, ABonusThatOutlastsARestartStillEnds) {
    Boot(SaveWith().Business(1));
    Bonus(TimedBonusType::DoubleCash).Claim();
    // The clock set back leaves 2 h 10 min to run. The timers were cancelled on the way, so the
    // restart must see to the end of the bonus again, or the revenue would stay at 20.
    AwayUntilRestart(-10min);
    EXPECT_TRUE(Bonus(TimedBonusType::DoubleCash).Enable());
    Jump(2h + 10min);
    EXPECT_THAT(Biz(1).ProductionRevenue(), Is(10));
}

}  // namespace

}  // namespace Velmora
