/*
 * Plays the dialogs around gold tickets: buying them for cash or diamonds, and spending them to
 * gild one business or all. The button for gild mode opens an info dialog, whose confirm button
 * leads to the ticket page when the player has no tickets and into gild mode when there are some.
 * Purchases change the player's record at once, while the counters wait for the flying tickets, so
 * the tests look at both.
 */
#include "backend/config/VoskConfigCache.h"
#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/prestige/Gild.h"
#include "economy/shop/Shop.h"
#include "support/game/Game.h"
#include "ui/dialog/UIManager.h"
#include "ui/loot/CurrencyOffsetService.h"
#include "ui/services/GildViewService.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;
using enum DialogID;
using testing::HasSubstr;

constexpr char GildButton[] = "GildModeButton";
constexpr char InfoConfirm[] = "UIGildInfoDialog/Content/Confirm";
constexpr char Exchange[] = "ForCash/Exchange";
constexpr char More[] = "ForCash/More";
constexpr char BuyPack[] = "ForDiamonds/Buy";
constexpr char TicketCounter[] = "Stall/Tickets";

SaveWith Gilder() {
    // Has no tickets, which OpenTicketPage relies on to reach the page for buying them.
    return SaveWith().Business(1).FeaturesUnlocked().TutorialsDone();
}

Gild& TheGild() {
    return BusinessService::Instance().GetGild();
}

void OpenTicketPage(Game& game) {
    game.Tap(GildButton);
    game.Tap(InfoConfirm);
}

TEST_F(Play, CashBuysAsManyTicketsAsItCoversAndTheyFlyToThePagesCounter) {
    Game game(Gilder().Cash(1, 3));
    game.Tap("EventButton");
    game.Step();
    // The dot announces that a ticket can be paid for, and goes when the tab is opened.
    EXPECT_TRUE(game.IsActive("GildTab/RedDot"));
    game.Tap("Tabs/GildTab");
    game.Wait(300ms);
    EXPECT_FALSE(game.IsActive("GildTab/RedDot"));
    EXPECT_FALSE(game.IsActive("EscapePage"));

    game.TapAt("ForCash/Fewer");
    // Starting from one, the count goes to 2 and 3 and then stays, as the cash covers no more than
    // three tickets.
    for (int tap = 0; tap < 4; ++tap) game.TapAt(More);
    EXPECT_THAT(game.TextOf("ForCash/Count"), HasSubstr("x3"));
    game.Tap(Exchange);
    // The first exchange has used up the cash, so this second tap must buy nothing.
    game.TapAt(Exchange);

    EXPECT_EQ(Progress().GoldTickets(), 3);
    EXPECT_THAT(game.TextOf("ForCash/Count"), HasSubstr("x1"));
    EXPECT_EQ(game.TextOf(TicketCounter), "0");
    game.WaitUntil("the tickets to land", [&] { return game.TextOf(TicketCounter) == "3"; });
}

TEST_F(Play, TheExchangeOpensWhenFlyingCashLandsAndClosingCatchesTheCountersUp) {
    Game game(Gilder().Cash(1, 1));
    auto& offsets = CurrencyOffsetService::Instance();
    // The record holds enough for one ticket, but the offset marks 500 as still flying, so the
    // exchange has to stay shut.
    const int flying = offsets.AddCurrencyOffset(Currency::Cash, BigNumber(500));
    OpenTicketPage(game);
    game.TapAt(Exchange);
    EXPECT_EQ(Progress().GoldTickets(), 0);

    offsets.ClearCurrencyOffset(flying);
    game.Step();
    game.Tap(Exchange);
    game.Tap("UIGildDialog/Content/Close");
    // Closing the page ends the flight early and the display shows the ticket at once; the check
    // after two seconds makes sure that it is not counted again.
    EXPECT_EQ(offsets.DisplayedGoldTickets(), 1);
    game.Wait(2s);
    EXPECT_EQ(offsets.DisplayedGoldTickets(), 1);
}

TEST_F(Play, DiamondsBuyAPackOfTicketsOnceOrLeadToTheShop) {
    Game game(Gilder());
    const auto offer = BusinessService::Instance().GetShop().GetGoldTicketsConsumable().value();
    OpenTicketPage(game);
    // Without diamonds the button opens the shop instead of buying.
    game.Tap(BuyPack);
    game.Tap("UIShopDialog/Content/Close");

    // Twice the price is paid in, so a double tap that bought two packs would leave 0 and not one
    // price.
    Player().AddCoins(2 * offer.need_coins);
    game.DoubleTap(BuyPack);
    game.Tap("UIRewardDisplayDialog/Content/Collect");
    EXPECT_EQ(Player().Coins(), offer.need_coins);
    EXPECT_EQ(Progress().GoldTickets(), offer.reward_tickets);
}

TEST_F(Play, APackOfTicketsThatTheConfigurationLacksIsHidden) {
    Game game(Gilder());
    // Works on a copy, which takes effect when it is loaded again; that has to happen before the
    // page is opened.
    auto config = VoskClient::VoskConfigCache::Instance().RemoteConfig();
    config.bonus_config.gold_tickets.reset();
    VoskClient::VoskConfigCache::Instance().ReloadConfig(config);
    OpenTicketPage(game);
    EXPECT_TRUE(game.IsActive(Exchange));
    EXPECT_FALSE(game.IsActive(BuyPack));
}

TEST_F(Play, GildingOneBusinessAndThenAllRaisesTheFactor) {
    Game game(Gilder().Business(2).GoldTickets(20));
    game.Tap(GildButton);
    game.DoubleTap(InfoConfirm);
    ASSERT_TRUE(GildViewService::Instance().GildStateOn());
    // Confirming only enters the mode, and the second tap must not spend a ticket either.
    EXPECT_EQ(Progress().GoldTickets(), 20);
    game.Tap("1/Open/GildOffer/Gild");
    EXPECT_DOUBLE_EQ(TheGild().BusinessGildProfit(1), 7.77);

    // Businesses 3 to 10 are gilded directly, so that the tap on business 2 completes the set of
    // ten.
    for (int id = 3; id <= 10; ++id) TheGild().UpgradeGildForSpecificBusiness(id);
    game.Tap("2/Open/GildOffer/Gild");
    game.WaitUntil("the celebration", [&] { return game.IsOpen(DialogID_UIGildAllDialog); });
    game.Wait(400ms);
    EXPECT_EQ(game.TextOf("UIGildAllDialog/Content/Bonus"), "x7.77");
    // This first tap comes while the old factor is still shown and does not close the dialog; the
    // number goes on to 7.77 + 10 = 17.77.
    game.TapAt("UIGildAllDialog/TapClose");
    game.Wait(1s);
    EXPECT_EQ(game.TextOf("UIGildAllDialog/Content/Bonus"), "x17.77");
    game.Tap("UIGildAllDialog/TapClose");
    EXPECT_DOUBLE_EQ(TheGild().BusinessGildProfit(1), 17.77);

    game.Tap(GildButton);
    // With everything gilded there is nothing left to confirm.
    EXPECT_FALSE(game.IsActive(InfoConfirm));
    game.Tap("UIGildInfoDialog/Content/Close");
    EXPECT_FALSE(UIManager::Instance().IsAnyDialogOpen(DialogType::Container_Dialog));
}

}  // namespace
}  // namespace Testing
