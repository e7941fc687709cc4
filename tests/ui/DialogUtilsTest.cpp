/*
 * Checks the texts for time spans as plain functions, and two money rules inside a running game
 * that starts from a prepared save. The price question is driven through its dialog by taps, while
 * the gilding rules are read straight from the services after the player's tickets and the levels
 * change.
 */
#include "economy/BusinessService.h"
#include "economy/prestige/Gild.h"
#include "support/game/Game.h"
#include "ui/dialog/DialogID.h"
#include "ui/services/DialogUtils.h"
#include "ui/services/GildViewService.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;

constexpr DialogID Notification = DialogID::DialogID_UINotificationDialog;

TEST(DialogUtilsTest, SpansAreWrittenInFourWays) {
    struct Case {
        TimeSpan span;
        std::string_view clock, left, loose, padded;
    };
    // The clock text drops fractions and wraps at a day, so 25 hours read 01:00:00, while the
    // others count on to 25. Below a minute the last two switch to seconds with two decimals.
    for (const auto& [span, clock, left, loose, padded] : std::initializer_list<Case>{
             {0s, "00:00:00", "", "0.00", "0.00"},
             {59'500ms, "00:00:59", "59s", "59.50", "59.50"},
             {65s, "00:01:05", "1m5s", "1:5", "01:05"},
             {1h + 30s, "01:00:30", "1h0m30s", "1:0:30", "01:00:30"},
             {25h, "01:00:00", "25h0m0s", "25:0:0", "01:00:00"},
         }) {
        EXPECT_EQ(DialogUtils::TimeSpanToHMSString(span), clock);
        EXPECT_EQ(DialogUtils::LeftTimeToString(span), left);
        EXPECT_EQ(DialogUtils::TimeSpanToString(span), loose);
        EXPECT_EQ(DialogUtils::TimeSpanToString2(span), padded);
    }
    // The lowest possible span is far below zero and has to read like an empty one.
    EXPECT_EQ(DialogUtils::TimeSpanToHMSString(TimeSpan::min()), DialogUtils::ZERO_HMS_TIME);
    EXPECT_EQ(DialogUtils::LeftTimeToString(TimeSpan::min()), "");
}

TEST_F(Play, AHighPriceInOfficersIsPaidOnlyOnceConfirmed) {
    Game game(SaveWith().Officers(800).TutorialsDone());
    int purchases = 0;
    const auto ask = [&](double price) {
        return DialogUtils::CheckShowAngelHighPriceNotification(BigNumber(price), [&] { ++purchases; });
    };
    // 7 of 800 officers is under one percent and raises no question. The callback is not run
    // either, as the count is still zero further down, so on false the caller has to buy by
    // itself.
    EXPECT_FALSE(ask(7));

    // 100 of 800 is the 12.5% that the question shows.
    EXPECT_TRUE(ask(100));
    game.Wait(1s);
    EXPECT_THAT(game.TextOf("Question"), AllOf(testing::HasSubstr("100 Officers"), testing::HasSubstr("12.5%")));
    game.Tap("UINotificationDialog/Content/Close");
    EXPECT_EQ(purchases, 0);

    ask(100);
    game.Tap("UINotificationDialog/Content/Confirm");
    EXPECT_EQ(purchases, 1);
    EXPECT_FALSE(game.IsOpen(Notification));
}

TEST_F(Play, GildModeNeedsTicketsUntilEverythingIsGilded) {
    const Game game(SaveWith().Business(1).TutorialsDone());
    GildViewService& view = GildViewService::Instance();
    EXPECT_FALSE(view.CanEnterGildState());
    // Zero stands for no business, both here and once all are gilded.
    EXPECT_EQ(view.LowestGildBusinessId(), 0);

    Gild& gild = BusinessService::Instance().GetGild();
    // Exactly the required number of tickets is enough.
    Player().AddGoldTickets(gild.FindBusinessGildById(1)->NumOfUpgradeRequirement());
    EXPECT_TRUE(view.CanEnterGildState());
    EXPECT_EQ(view.LowestGildBusinessId(), 1);

    // With all ten raised there is nothing left to gild, yet the mode can still be entered.
    for (int id = 1; id <= 10; ++id) gild.FindBusinessGildById(id)->RaiseLevel();
    EXPECT_TRUE(view.CanEnterGildState());
    EXPECT_EQ(view.LowestGildBusinessId(), 0);
}

}  // namespace
}  // namespace Testing
