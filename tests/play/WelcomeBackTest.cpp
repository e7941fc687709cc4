/*
 * Checks what the player is paid on returning after an absence, with and without the video that
 * doubles it. The earnings are in the balance as soon as the dialog shows, while
 * `CurrencyOffsetService` holds the same amount back until it lands. The tests therefore compare
 * two numbers: `Cash()`, the balance itself, and `HeldBack()`, which falls to zero at the end.
 */
#include "economy/BusinessService.h"
#include "support/game/Game.h"
#include "ui/dialog/UIManager.h"
#include "ui/loot/CurrencyOffsetService.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;
using enum DialogID;

constexpr char Collect[] = "WelcomebackDialog/Content/Collect";
constexpr char Double[] = "WelcomebackDialog/Content/Double";

SaveWith Earner() {
    return SaveWith().AutoBusiness(1, 25).TutorialsDone();
}

double Cash() {
    return Player().CurrentUserVariedData().Cash().RevertToDouble();
}

double HeldBack() {
    return CurrencyOffsetService::Instance().GetCurrencyOffset(Currency::Cash).RevertToDouble();
}

// Needs an absence that was rewarded, and gives the reward of the latest one.
BigNumber LastAwayReward() {
    return BusinessService::Instance().GetAwayReward().value().AwayCashAmount;
}

TEST_F(Play, OfflineEarningsReachTheCounterOnceTheyAreCollected) {
    Game game(Earner());
    game.Away(1min);
    EXPECT_FALSE(game.IsOpen(DialogID_WelcomebackDialog));

    game.Away(2h + 15min + 8s);
    game.Wait(500ms);
    const BigNumber earned = LastAwayReward();
    EXPECT_EQ(game.TextOf("WelcomebackDialog/Content/Away/Time"), "2h15m8s");
    EXPECT_THAT(game.TextOf("WelcomebackDialog/Content/Earned/Amount"), testing::EndsWith(earned.ToString()));
    EXPECT_DOUBLE_EQ(HeldBack(), earned.RevertToDouble());

    const double before = Cash();
    game.Tap(Collect);
    EXPECT_FALSE(game.IsOpen(DialogID_WelcomebackDialog));
    EXPECT_GT(HeldBack(), 0);
    game.WaitUntil("the cash to land", [] { return HeldBack() == 0; });
    // Collecting adds nothing to the balance, which held the earnings before. The one percent
    // leaves room for what the business makes meanwhile.
    EXPECT_NEAR(Cash(), before, before / 100);
}

TEST_F(Play, TheVideoDoublesTheAmountShownOnceWhateverALaterReturnEarned) {
    Game game(Earner());
    game.Away(20min);
    // Read between the two absences, so that it is the first reward, the one the dialog goes on
    // showing.
    const double shown = LastAwayReward().RevertToDouble();
    game.Away(2min);
    game.Wait(1s);

    game.Tap(Double);
    game.Tap("SampleVideo/Close");
    game.Wait(500ms);
    // A video closed early leaves the dialog open, and the offer can be taken again.
    ASSERT_TRUE(game.IsOpen(DialogID_WelcomebackDialog));

    const double before = Cash();
    game.Tap(Double);
    game.TapAt(Double);
    game.WaitUntil("the dialog to close", [&] { return !game.IsOpen(DialogID_WelcomebackDialog); });
    EXPECT_NEAR(HeldBack(), 2 * shown, 1);
    game.WaitUntil("the cash to land", [] { return HeldBack() == 0; });
    // The balance already holds one share, so doubling adds just one more. If 1000 was shown, the
    // rise must lie between 980 and 1020; paying for both taps would make it about 2000.
    EXPECT_NEAR(Cash() - before, shown, shown / 50);
}

TEST_F(Play, AVideoThatOutlastsTheWelcomeBackStillPays) {
    Game game(Earner());
    game.Away(20min);
    const double shown = LastAwayReward().RevertToDouble();
    game.Wait(1s);
    game.Tap(Double);
    game.Wait(500ms);
    const double before = Cash();
    UIManager::Instance().CloseDialog(DialogID_WelcomebackDialog);

    // The video's end is awaited first, because nothing might be held back while it still plays.
    game.WaitUntil("the video to end", [&] { return !game.IsActive("SampleVideo"); });
    game.WaitUntil("the cash to land", [] { return HeldBack() == 0; });
    EXPECT_NEAR(Cash() - before, shown, shown / 50);
}

}  // namespace
}  // namespace Testing
