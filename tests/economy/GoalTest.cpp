/*
 * Checks the goals and the daily check-in: a main chain with one current task, a daily set that
 * can be redrawn, and a week of login rewards. Tests write the tables, boot, make progress through
 * businesses, bonuses or GoalService, and read the result in states and coins. Daily goals and the
 * calendar do not exist until they are initialized after Boot.
 */
#include "EconomyTest.h"
#include "economy/goals/DailyGoalStrategy.h"
#include "economy/goals/GoalService.h"
#include "economy/goals/MainGoalStrategy.h"
#include "economy/prestige/Angel.h"
#include "economy/rewards/DailyCheckIn.h"

namespace Velmora {
namespace {

class Goals : public EconomyTest {
protected:
    static MainGoalStrategy& Chain() { return GoalService::Instance().GetMainGoalStrategy(); }
    static DailyGoalStrategy& StartDailyGoals() {
        GoalService::Instance().InitializeDailyGoal();
        return *GoalService::Instance().DailyGoal();
    }
};

// Boots in its constructor, so its tests start with a calendar. The seven rewards double from 1 to
// 64, which lets a sum of coins tell which days were paid.
class CheckIn : public EconomyTest {
protected:
    CheckIn() {
        Rows("LoginAward", "1:2:1\n1:2:2\n1:2:4\n1:2:8\n1:2:16\n1:2:32\n1:2:64");
        Boot();
        EXPECT_FALSE(Economy().GetDailyCheckIn());
        Economy().InitializeCheckIn();
    }

    static DailyCheckIn& Calendar() { return *Economy().GetDailyCheckIn(); }
};

TEST_F(Goals, ACountedTaskCountsOnlyItsOwnKindWhileItIsCurrent) {
    Rows("TaskData", "1,1,25,1:2:5\n2,5,1,1:2:7");
    Boot();
    GoalSubItem& task = *Chain().MainGoalItem();
    std::vector<GoalSubItemState> states;
    const auto listening =
        task.OnGoalStateChanged.Subscribe([&](GoalSubItem&, GoalSubItemState state) { states.push_back(state); });

    // The second task wants one such claim but is not current yet, so this one is lost to it and
    // raises no state on the first.
    Bonus(TimedBonusType::DoubleCash).Claim();
    for (const int customers : {20, 5, 1}) Give(1, customers);
    EXPECT_EQ(Chain().ClaimGoal().value().Count(), 5);
    using enum GoalSubItemState;
    // The customers go to 20 of 25, then 25, then 26; the claim puts the second task in the same
    // item, hence the last InProgress.
    EXPECT_THAT(states, testing::ElementsAre(InProgress, ReachedMaxProgress, InExtraProgress, InProgress));
    EXPECT_EQ(Player().Coins(), 5);

    Bonus(TimedBonusType::DoubleCash).Claim();
    Relaunch();
    EXPECT_TRUE(Chain().MainGoalItem()->CanClaimGoal());
}

TEST_F(Goals, AStateOnceReachedCountsAlsoAfterAReset) {
    // Business 2 has its 100 customers from the save and business 3 is built below; the reset
    // takes them away before their tasks are claimed.
    Rows("TaskData", "1,21,3,1:2:1\n2,23,2#100,1:2:1\n3,25,2,1:2:1\n4,22,1,1:2:1");
    Boot(SaveWith().Business(1, 2).Business(2, 120));
    const auto task = Chain().MainGoalItem();
    EXPECT_FALSE(task->CanClaimGoal());
    Biz(3).Build(false);
    Give(3, 1);
    Economy().GetAngel().Claim(true);

    for (int claimed = 0; claimed < 3; ++claimed) {
        EXPECT_TRUE(task->CanClaimGoal()) << claimed;
        Chain().ClaimGoal();
    }
    Biz(2).UnlockAutoCollect();
    EXPECT_FALSE(task->CanClaimGoal());
    Biz(1).UnlockAutoCollect();
    EXPECT_TRUE(task->CanClaimGoal());
}

TEST_F(Goals, TheChainStaysFinishedUntilAnUpdateMakesItLonger) {
    Rows("TaskData", "1,21,1,1:2:5");
    Boot();
    EXPECT_TRUE(Chain().ClaimGoal());
    EXPECT_FALSE(Chain().ClaimGoal());
    Relaunch();
    EXPECT_FALSE(Chain().MainGoalItem());

    Rows("TaskData", "1,21,1,1:2:5\n2,21,2,1:2:5");
    Relaunch();
    EXPECT_EQ(Chain().MainGoalItem()->TheBusinessId(), 2);
    EXPECT_EQ(Chain().MainGoalItem()->CurrentProgress(), 0);
}

TEST_F(Goals, FiveAreDrawnEachDayWithOneRedraw) {
    remoteConfig = R"({"misc_config": {"enable_question": false}})";
    Rows("GoalData", "1,1,2,1:2:5\n2,2,2,1:2:5\n3,3,2,1:2:5\n4,5,2,1:2:5\n5,6,2,1:2:5\n6,8,2,1:2:5\n7,9,2,1:2:5");
    Boot();
    EXPECT_FALSE(GoalService::Instance().DailyGoal());
    const GoalType type = StartDailyGoals().GoalSubItems().front()->GetGoalType();
    // Two meets the parameter of any row here, so the goal is complete whichever kind was drawn
    // first.
    GoalService::Instance().OnGoalUpdate(type, 2);

    Relaunch(1h);
    DailyGoalStrategy& daily = StartDailyGoals();
    const auto goals = daily.GoalSubItems();
    ASSERT_EQ(goals.size(), 5u);
    for (const auto& goal : goals) EXPECT_NE(goal->GetGoalType(), GoalType::AnswerQuestionTimes);
    EXPECT_TRUE(goals[0]->CanClaimGoal());
    EXPECT_TRUE(daily.ClaimGoal(*goals[0]));
    EXPECT_FALSE(daily.ClaimGoal(*goals[0]));

    EXPECT_TRUE(daily.ResetGoalItems());
    EXPECT_FALSE(daily.ResetGoalItems());
    EXPECT_FALSE(daily.ClaimGoal(*goals[1]));
    // The clock started at 9:00 and the relaunch took an hour, so 14 hours are left until
    // midnight.
    EXPECT_EQ(daily.RemainTimeSpan(), 14h);
    Jump(14h);
    EXPECT_EQ(daily.CanResetGoalTimes(), 1);
    EXPECT_EQ(Player().Coins(), 5);
}

TEST_F(CheckIn, PaysEachDayOnceAndMissedDaysAfterwards) {
    for (const TimeSpan wait : {24h, 48h, 0h}) {
        EXPECT_TRUE(Calendar().CheckIn());
        EXPECT_FALSE(Calendar().CheckIn());
        Jump(wait);
    }
    // Days count from 1. Check-ins fell on days 1, 2 and 4, so day 3 alone can be made up: 0 is no
    // day, 2 and 4 are paid, and 5 is to come.
    for (const int day : {0, 2, 4, 5}) EXPECT_FALSE(Calendar().ReplenishmentDayInPeriod(day)) << day;
    EXPECT_TRUE(Calendar().ReplenishmentDayInPeriod(3));
    EXPECT_EQ(Player().Coins(), 1 + 2 + 4 + 8);
}

TEST_F(CheckIn, AnUnfinishedWeekOffersItsLastRewardAndAFinishedOneDoesNot) {
    Jump(7 * 24h);
    EXPECT_TRUE(Calendar().GetCheckInInfo().IsNewPeriod);
    // The skip does not use up the first day: the check-in a day later still pays 1, and the offer
    // for the old week comes no sooner.
    Calendar().SkipCheckIn();
    EXPECT_FALSE(Calendar().ReplenishmentRewardInfo());
    Jump(24h);
    EXPECT_EQ(Calendar().ReplenishmentLastPeriod().value().Count(), 64);
    EXPECT_FALSE(Calendar().ReplenishmentLastPeriod());
    EXPECT_FALSE(DailyCheckIn().ReplenishmentRewardInfo()) << "after a new start";
    EXPECT_EQ(Calendar().CheckIn().value().Count(), 1);

    Jump(6 * 24h);
    // Days 2 to 6 were missed, but with the seventh taken the week counts as finished and leaves
    // no offer.
    EXPECT_EQ(Calendar().CheckIn().value().Count(), 64);
    Jump(24h);
    EXPECT_TRUE(Calendar().GetCheckInInfo().IsNewPeriod);
    EXPECT_FALSE(Calendar().ReplenishmentRewardInfo());
    Jump(24h);
    EXPECT_FALSE(Calendar().ReplenishmentRewardInfo());
}

TEST_F(CheckIn, AClockSetBackDoesNotPutTodayBeforeTheFirstDay) {
    Calendar().CheckIn();
    // From 9:00 this goes back to 21:00 on the day before the first check-in.
    clock.Advance(-12h);
    Step();
    Calendar().Refresh();
    EXPECT_EQ(Calendar().GetCheckInInfo().TodayInPeriod, 1);
    EXPECT_FALSE(Calendar().CheckIn());
}

}  // namespace

}  // namespace Velmora
