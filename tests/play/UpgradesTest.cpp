/*
 * Plays the upgrade lists of the cash shop and the officer shop by taps and checks each purchase
 * against the saved progress. A test builds a save with `Investor()`, starts a `Game` from it,
 * opens one of the lists and taps rows by their position. A bought upgrade leaves the list and the
 * rows below it move up, so a row number means another upgrade after each purchase. `CashOffers()`
 * reads the economy's own list, which shrinks in step with the rows on the screen.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/upgrades/Upgradeable.h"
#include "engine/canvas/input/ScrollRect.h"
#include "playtest/ScenePaths.h"
#include "support/game/Game.h"
#include "ui/dialog/UIManager.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;
using enum DialogID;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A power of 1000 that pays for everything.
constexpr int Fortune = 90;

SaveWith Investor() {
    return SaveWith().Business(1, 10).FeaturesUnlocked().TutorialsDone();
}

void UnlockBuyAll(UserData& player) {
    player.PermanentUserData.CanUpgradeAll = true;
}

const BusinessService::List<Upgradeable>& CashOffers() {
    return BusinessService::Instance().CashUpgradeables();
}

// The index is the row's place in the list as it stands now, not the upgrade's id.
std::string BuyButton(size_t index) {
    return fmt::format("upgrade_{}/Buy", index);
}

void OpenUpgrades(Game& game) {
    game.Tap("UpgradeButton");
    game.Wait(300ms);
}

void OpenOfficerUpgrades(Game& game) {
    game.Tap("UpgradeButton");
    game.Tap("OfficerTab");
    game.Wait(300ms);
}

/// From 1, the top, to 0.
void ScrollTo(Game& game, std::string_view list, float position) {
    Playtest::ScenePaths::Find(list)->RequireComponent<Engine::ScrollRect>().SetVerticalNormalizedPosition(position);
    game.Step();
}

TEST_F(Play, ADoubleTapBuysOneUpgradeAndTheNextTakesItsRow) {
    Game game(Investor().Cash(1, 3));
    OpenUpgrades(game);
    EXPECT_FALSE(game.IsActive("BuyAll"));
    EXPECT_THAT(game.TextOf("upgrade_0/Effect"), HasSubstr("Cigar Shop:"));
    // Read before the purchase, because this text is expected in row 0 afterwards.
    const std::string second = game.TextOf("upgrade_1/Effect");

    game.Tap(BuyButton(0));
    // By now another upgrade fills the row, so a second tap that counted would add a second id.
    game.TapAt(BuyButton(0));
    EXPECT_THAT(Progress().CompleteCashUpgradeableIds(), ElementsAre(1));
    EXPECT_EQ(game.TextOf("upgrade_0/Effect"), second);

    game.Tap("BusinessUpgradeListDialog/Content/Close");
    EXPECT_FALSE(game.IsOpen(DialogID_BusinessUpgradeListDialog));
}

TEST_F(Play, UpgradesAreBoughtAtTheEndOfTheListAndOnTheWayBack) {
    Game game(Investor().Cash(1, Fortune));
    OpenUpgrades(game);
    const auto buy = [&](size_t index) {
        // The id has to be read before the tap, since the purchase takes the offer out of the
        // list.
        const int id = CashOffers()[index]->UpgradeableId();
        game.Tap(BuyButton(index));
        EXPECT_EQ(Progress().CompleteCashUpgradeableIds().back(), id);
    };

    ScrollTo(game, "CashList", 0);
    // The size is taken anew for each call. With 20 offers these lines buy rows 19, 13 and 17,
    // which leaves 17 offers in rows 0 to 16, so row 17 must be gone.
    buy(CashOffers().size() - 1);
    buy(CashOffers().size() - 6);
    buy(CashOffers().size() - 1);
    EXPECT_FALSE(game.IsActive(BuyButton(CashOffers().size())));

    ScrollTo(game, "CashList", 0.5F);
    buy(CashOffers().size() / 2);
    ScrollTo(game, "CashList", 1);
    buy(0);
    buy(5);
}

TEST_F(Play, BuyAllBuysWhatTheCashAllowsAndGoesWithTheLastUpgrade) {
    Game game(Investor().Cash(1, 2).And(UnlockBuyAll));
    OpenUpgrades(game);
    game.Tap("BuyAll/Buy");
    EXPECT_GT(Progress().CompleteCashUpgradeableIds().size(), 1U);
    // Cash for the first remaining offer is lacking, so Buy All stopped for want of money and not
    // after a fixed number.
    EXPECT_FALSE(CashOffers().front()->CanBuy());

    Player().AddCash(BigNumber(1, Fortune));
    game.Tap("BuyAll/Buy");
    EXPECT_THAT(CashOffers(), IsEmpty());
    EXPECT_FALSE(game.IsActive("BuyAll"));
    EXPECT_FALSE(game.IsActive("upgrade_0"));
    EXPECT_TRUE(game.IsActive("CashList/SoldOut"));
}

TEST_F(Play, ADoubleTapOnBuyAllSpendsOneSafeShareOfTheOfficers) {
    constexpr double Officers = 7000;
    Game game(Investor().Officers(Officers).ClaimTimes(1).And(UnlockBuyAll));
    OpenOfficerUpgrades(game);

    game.DoubleTap("BuyAll/Buy");
    // Had both taps counted, upgrade 3 would be here already; it comes only with the separate tap
    // below.
    EXPECT_THAT(Progress().CompleteAngelUpgradeableIds(), ElementsAre(1, 2));
    // More than 6930 of the 7000 officers must be left, so the two upgrades together cost less
    // than 70.
    EXPECT_GT(Progress().AlreadyGotAngelAmount().RevertToDouble(), Officers * 0.99);

    game.Tap("BuyAll/Buy");
    EXPECT_THAT(Progress().CompleteAngelUpgradeableIds(), ElementsAre(1, 2, 3));
}

TEST_F(Play, AHighOfficerPriceIsLeftOutOfBuyAllAndPaidOnlyForTheUpgradeThatWasTapped) {
    Game game(Investor().Officers(100).And(UnlockBuyAll));
    OpenOfficerUpgrades(game);
    EXPECT_THAT(game.TextOf("upgrade_1/Effect"), HasSubstr("All Businesses:"));
    game.TapAt("BuyAll/Buy");
    EXPECT_THAT(Progress().CompleteAngelUpgradeableIds(), IsEmpty());

    game.Tap(BuyButton(0));
    // The tap on the row only asks for a confirmation. Scrolling before the answer checks that the
    // purchase stays with the tapped upgrade, whatever the list shows by then.
    EXPECT_THAT(Progress().CompleteAngelUpgradeableIds(), IsEmpty());
    ScrollTo(game, "OfficerList", 0.5F);
    game.Tap("UINotificationDialog/Content/Confirm");
    EXPECT_THAT(Progress().CompleteAngelUpgradeableIds(), ElementsAre(1));
}

}  // namespace
}  // namespace Testing
