/*
 * Plays the check-in calendar, the offer for last week's grand reward and the daily tasks, from
 * opening the dialog to the diamonds in the player's record. Each test starts with no diamonds, so
 * the balance at the end shows directly what was paid and how often. The state is written first
 * and the service initialized from it, and only then is the dialog opened. Buttons that pay are
 * mostly tapped twice, to show that the second tap brings nothing.
 */
#include <fmt/core.h>

#include "economy/BusinessService.h"
#include "economy/goals/DailyGoalStrategy.h"
#include "economy/goals/GoalService.h"
#include "economy/rewards/DailyCheckIn.h"
#include "economy/rewards/RewardUtils.h"
#include "foundation/tables/DataManager.h"
#include "simulated/sdk/SdkJournal.h"
#include "support/game/Game.h"
#include "support/game/Moves.h"
#include "ui/dialog/UIManager.h"
#include "ui/loot/LootHudManager.h"
#include "ui/loot/LootType.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;
using enum DialogID;
using testing::Contains;
using testing::HasSubstr;

constexpr char Collect[] = "UIRewardDisplayDialog/Content/Collect";
constexpr char ClaimToday[] = "UICheckinDialog/Content/Claim";
constexpr char HudPlus[] = "MainTopForeground/DiamondBar/Plus";
constexpr char MoreTasks[] = "AllDone/Refresh";

/// Without a manager, so that days pass without a welcome back.
SaveWith Regular() {
    return SaveWith().Diamonds(0).Business(1).FeaturesUnlocked().TutorialsDone();
}

void Open(Game& game, DialogID id) {
    UIManager::Instance().ShowDialogSync(id);
    // Gives the dialog time to open before its buttons are used.
    game.Wait(500ms);
}

/// In a week that began some days ago, of which these were claimed.
void StartCheckIn(Game& game, int daysAgo, std::vector<int> claimed) {
    // The first day counts as day 1, so 0 days ago makes today day 1 and 4 days ago makes it day
    // 5.
    Player().CheckInData.FirstCheckInTime = game.Clock().UtcNow() - std::chrono::days(daysAgo);
    Player().CheckInData.CheckInDays = std::move(claimed);
    // Has to follow the two writes, as the service takes its state from them.
    BusinessService::Instance().InitializeCheckIn();
}

int DiamondsOfDay(int day) {
    // Days count from 1 and the table from 0, so day 1 is entry 0.
    return RewardUtils::GenerateRewardItem(DataManager::Instance().LoginAward().at(day - 1)).Count();
}

/// With an impatient second tap.
void StartVideo(Game& game, std::string_view button) {
    // The video has to be expected before the tap that asks for it.
    AwaitVideo(game);
    game.DoubleTap(button);
}

TEST_F(Play, TodaysCheckInPaysOnceIntoACopyOfTheDiamondBar) {
    Game game(Regular());
    StartCheckIn(game, 0, {});
    Open(game, DialogID_UICheckinDialog);
    // While the calendar is open, the HUD's plus button is hidden and its head button takes no
    // taps.
    EXPECT_FALSE(game.IsActive(HudPlus));
    EXPECT_FALSE(game.CanTap("Background/HeadButton"));

    game.DoubleTap(ClaimToday);
    game.Tap(Collect);
    game.Wait(3s);
    // A second payment from the double tap would show here as twice the amount.
    EXPECT_EQ(Player().Coins(), DiamondsOfDay(1));
    EXPECT_EQ(game.TextOf("Background/DiamondBar"), std::to_string(DiamondsOfDay(1)));
    // Diamonds fly to the dialog's own counter while it is open, and to the HUD again once it has
    // closed.
    EXPECT_THAT(LootHudManager::Instance().GetTarget(LootType::Coin())->Path(), HasSubstr("UICheckinDialog"));
    EXPECT_TRUE(game.IsActive("Day1/Tick"));
    EXPECT_FALSE(game.IsActive(ClaimToday));

    game.Tap("UICheckinDialog/Content/Close");
    EXPECT_TRUE(game.IsActive(HudPlus));
    EXPECT_THAT(LootHudManager::Instance().GetTarget(LootType::Coin())->Path(), HasSubstr("MainHUDDialog"));
}

TEST_F(Play, AMissedDayIsRegainedByAVideoEvenIfTheCalendarHasClosed) {
    Game game(Regular());
    // Today is day 5 with days 2 and 3 claimed, so only days 1 and 4 can be regained: day 2 is
    // already paid and day 6 has yet to come.
    StartCheckIn(game, 4, {2, 3});
    Open(game, DialogID_UICheckinDialog);
    EXPECT_FALSE(game.IsActive("Day2/Regain"));
    EXPECT_FALSE(game.IsActive("Day6/Regain"));

    StartVideo(game, "Day1/Regain");
    FinishVideo(game);
    game.Tap(Collect);
    EXPECT_TRUE(game.IsActive("Day1/Tick"));
    EXPECT_EQ(Player().Coins(), DiamondsOfDay(1));

    StartVideo(game, "Day4/Regain");
    // The calendar goes while the video runs, so nobody can tap to collect; the reward for day 4
    // has to be credited all the same.
    UIManager::Instance().CloseDialog(DialogID_UICheckinDialog);
    FinishVideo(game);
    EXPECT_EQ(Player().Coins(), DiamondsOfDay(1) + DiamondsOfDay(4));
}

TEST_F(Play, LastWeeksGrandRewardIsTakenForAVideoOrDeclined) {
    Game game(Regular());
    // Seven days ago makes today the first day of a new week, in which the last week's grand
    // reward is on offer.
    StartCheckIn(game, 7, {1});
    Open(game, DialogID_UISupplementaryCheckinDialogg);
    game.Tap("UISupplementaryCheckinDialog/Content/Close");
    // Closing the offer counts as declining it, so it is withdrawn and nothing is paid.
    EXPECT_FALSE(BusinessService::Instance().GetDailyCheckIn()->GetCheckInInfo().CanReplenishmentLastPeriod);
    EXPECT_EQ(Player().Coins(), 0);

    // The week is set up again, because the refusal has used up the first offer.
    StartCheckIn(game, 7, {1});
    Open(game, DialogID_UISupplementaryCheckinDialogg);
    StartVideo(game, "UISupplementaryCheckinDialog/Content/Claim");
    FinishVideo(game);
    game.Tap(Collect);
    EXPECT_EQ(Player().Coins(), DiamondsOfDay(7));
    EXPECT_FALSE(game.IsOpen(DialogID_UISupplementaryCheckinDialogg));
    // Once the offer has been dealt with, the calendar follows by itself with today's claim.
    game.WaitUntil("the calendar", [&] { return game.CanTap(ClaimToday); });
}

std::string RowOf(const GoalSubItem& goal) {
    // Rows are named after the task they show, so the path is built from the task itself.
    return "Tasks/Viewport/Content/" + goal.DisplayName();
}

void FinishAndClaim(Game& game, GoalSubItem& goal) {
    // Adds the whole target at once, which completes the task whatever progress it had.
    goal.AddProgress(goal.MaxProgress());
    game.DoubleTap(RowOf(goal) + "/Claim", 50ms);
    EXPECT_TRUE(goal.HasClaimed());
}

TEST_F(Play, DailyTasksAreClaimedOneByOneAndRedrawnOnceForAVideo) {
    Game game(Regular());
    // The tasks have to exist before the dialog is opened to list them.
    GoalService::Instance().InitializeDailyGoal();
    const auto& goals = GoalService::Instance().DailyGoal()->GoalSubItems();
    Open(game, DialogID_UIDailyTaskDialog);

    GoalSubItem& first = *goals.front();
    // The task has no progress yet, so this tap must do nothing.
    game.Tap(RowOf(first) + "/Claim");
    EXPECT_FALSE(first.HasClaimed());
    EXPECT_EQ(game.TextOf(RowOf(first) + "/Bar"), fmt::format("0/{}", first.MaxProgress()));
    FinishAndClaim(game, first);
    EXPECT_TRUE(game.IsActive(RowOf(first) + "/Claimed"));
    EXPECT_THAT(Platform::Use<Simulated::SdkJournal>().Lines(), Contains(HasSubstr("get_reward_dailytask main=")));

    // The first task is claimed already, so the rest start at index 1; the button for more tasks
    // is used only when all are done.
    for (size_t i = 1; i < goals.size(); ++i) FinishAndClaim(game, *goals[i]);
    EXPECT_GT(Player().Coins(), 0);
    StartVideo(game, MoreTasks);
    FinishVideo(game);

    // The redrawn tasks are claimed in the same way, and after that no further redraw is offered,
    // only the countdown.
    for (const auto& goal : goals) FinishAndClaim(game, *goal);
    EXPECT_THAT(game.TextOf("Praise/Countdown"), HasSubstr("Tasks will refresh in"));
    EXPECT_FALSE(game.IsActive(MoreTasks));
    game.Tap("UIDailyTaskDialog/Content/Close");
    EXPECT_FALSE(game.IsOpen(DialogID_UIDailyTaskDialog));
}

}  // namespace
}  // namespace Testing
