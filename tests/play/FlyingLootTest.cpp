/*
 * Launches loot towards a counter and checks that the counter ends on the amount in the player's
 * record, even if its target goes, is covered or is rebuilt on the way. The record is credited
 * first and the animation started after it; until the sprites land, the counters leave out what is
 * still flying.
 */
#include "foundation/records/UserData.h"
#include "support/game/Game.h"
#include "ui/dialog/UIManager.h"
#include "ui/loot/LootItemDisplay.h"
#include "ui/loot/LootUtils.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;

size_t SpritesInFlight() {
    return Engine::World::Current().Root().GetComponentsInChildren<LootItemDisplay>().size();
}

TEST_F(Play, WhateverInterruptsABurstTheHudEndsOnTheRealAmount) {
    Game game(SaveWith().Business(1).FeaturesUnlocked().TutorialsDone());
    const auto launch = [&] {
        // Each launch adds another 10, so a counter that is stuck on an earlier amount is noticed.
        Player().AddCoins(10);
        LootUtils::PlayDiamondAnimation(6, 10, {0, 0}, Engine::SortingLayer::Dialog);
        game.Step(3);
        EXPECT_EQ(SpritesInFlight(), 6U);
    };
    const auto expectSettled = [&] {
        game.Wait(1500ms);
        EXPECT_EQ(SpritesInFlight(), 0U);
        EXPECT_EQ(game.TextOf("MainTopForeground/DiamondBar"), std::to_string(Player().Coins()));
    };

    // The counter that it flies to goes.
    game.Tap("MainTopForeground/DiamondBar");
    // The tap has opened the shop, whose own counter now draws the diamonds; closing it takes the
    // target away in mid-flight.
    launch();
    UIManager::Instance().CloseDialog(DialogID::DialogID_UIShopDialog);
    expectSettled();

    // The HUD is hidden while it lands.
    launch();
    game.Tap("ManagerButton");
    game.Wait(1500ms);
    game.Tap("UIManagerListDialog/Content/Close");
    expectSettled();

    // The screens are rebuilt.
    launch();
    game.Away(25h);
    expectSettled();
}

TEST_F(Play, APagesCounterLeavesOutFlyingCashAndFollowsItsTab) {
    Game game(SaveWith().Business(1).Cash(300).Officers(42).ClaimTimes(1).FeaturesUnlocked().TutorialsDone());
    game.Tap("ManagerButton");
    Player().AddCash(BigNumber(200));
    LootUtils::PlayCashLootAnimation(BigNumber(200), {0, 0});
    game.Step(3);
    // The record already holds 300 + 200 = 500, but the 200 are still in the air.
    EXPECT_THAT(game.TextOf("CurrencyBar"), testing::HasSubstr("300"));
    game.Wait(2s);
    EXPECT_THAT(game.TextOf("CurrencyBar"), testing::HasSubstr("500"));

    game.Tap("OfficerTab");
    EXPECT_THAT(game.TextOf("CurrencyBar"), testing::HasSubstr("42"));
}

}  // namespace
}  // namespace Testing
