/*
 * Walks a new game through the play screen in one long test, built from small helpers that each
 * perform one action and check its effect. The order of the calls matters: each stage uses the
 * cash, the unlocked businesses and the finished lessons that earlier ones left behind. Long
 * absences bring in the cash for the next purchases. Dialogs that open by themselves on the way
 * have to be closed before the next tap can reach the screen below.
 */
#include <fmt/core.h>

#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/bonuses/BaseTimedBonus.h"
#include "economy/business/Business.h"
#include "economy/business/MultiBuyService.h"
#include "support/game/Game.h"
#include "support/game/Moves.h"
#include "ui/dialog/DialogID.h"

// One game from its first start to its first prestige. Nothing here writes to the game: it taps, drags and waits.
namespace Testing {
namespace {

using namespace std::literals;
using namespace Velmora;
using enum DialogID;

Business& BusinessNumber(int id) {
    return *BusinessService::Instance().FindBusinessById(id);
}

CustomerBatch NextBatch() {
    return MultiBuyService::Instance().GetCost(BusinessNumber(1));
}

void EarnACycleByHand(Game& game) {
    game.Tap("2/Open/StartProduction");
    EXPECT_TRUE(BusinessNumber(2).IsProducing());
    // The start button takes taps again only when the cycle is over.
    game.WaitUntil("the cycle's end", [&] { return game.CanTap("2/Open/StartProduction"); });
}

void ClaimAMainTask(Game& game) {
    // The number is noted before the claim, since claiming moves the record on to the next task.
    const int task = Progress().MainGoalDataV3.GoalID();
    game.Tap("MaintaskBar/Done/ClaimTask");
    EXPECT_EQ(Progress().MainGoalDataV3.GoalID(), task + 1);
}

void BuyInEveryStepByTapAndByHold(Game& game) {
    // The steps follow the button's own order and begin with the one set in a new game; the tap at
    // the end of each turn moves on to the next.
    for (const char* step : {"+1", "+10", "Next", "Max"}) {
        EXPECT_THAT(game.TextOf("MultiButton/Label"), testing::EndsWith(step));
        for (const Platform::TimeSpan held : {0ms, 1050ms}) {
            // This has to come before the two readings below, as new cash can change the size of
            // the batch. When the cash does not cover it, 20 hours away earn more.
            if (!Player().CanAfford(Currency::Cash, NextBatch().cost)) ComeBackAfter(game, 20h);
            const int before = BusinessNumber(1).CustomerCount();
            const int shown = NextBatch().quantity;
            game.Hold("1/Open/BuyCustomers", held);
            EXPECT_EQ(BusinessNumber(1).CustomerCount(), before + shown) << step;
        }
        // A purchase in this step ends on a milestone, and its banner is named after the business
        // and the count reached. The string view makes this compare the text and not the pointers.
        if (step == "Next"sv) {
            EXPECT_TRUE(game.IsActive(fmt::format("Banners/breakpoint_1_{}", BusinessNumber(1).CustomerCount())));
        }
        game.Tap("MultiButton");
    }
    EXPECT_GT(BusinessNumber(1).CustomerCount(), 100);
}

void CollectABubble(Game& game) {
    game.WaitUntil("a bubble", [&] {
        // Each check moves the clock by 5 seconds, so that the bubble comes soon.
        game.Clock().Advance(5s);
        return game.IsActive("1/Open/Bubble");
    });
    game.Tap("1/Open/Bubble");
    EXPECT_FALSE(game.IsActive("1/Open/Bubble"));
    EXPECT_TRUE(IsCashInFlight());
}

/// With the lesson that it brings on.
void Unlock(Game& game, int id) {
    const std::string button = fmt::format("{}/Locked/Cover/Sign/Unlock", id);
    // Stops as soon as the button can be tapped, and after ten drags at the latest, so a row that
    // never comes into reach cannot hang the test.
    for (int drags = 0; drags < 10 && !game.CanTap(button); ++drags) {
        game.Drag("IndustryGrid", {0, 300});
        game.Wait(500ms);
    }
    game.Tap(button);
    EXPECT_TRUE(BusinessNumber(id).IsBuilt());
    // Lessons cover the screen, so they are played through before the caller goes on.
    FollowTheTutorials(game);
}

void TakeAnOffer(Game& game, std::string_view button, CreatorType type) {
    game.Tap(button);
    WatchVideo(game, "UIAdBonusDialog/Content/Watch");
    // Expects exactly one, so an offer of this type must not have been taken earlier on the same
    // day.
    EXPECT_EQ(Progress().GetCreatorDataByType(type)->ObtainTimesOfDay(), 1) << button;
}

void TakeALongBonus(Game& game, std::string_view button, TimedBonusType type) {
    game.Tap(button);
    WatchVideo(game, "UIBonusClaimDialog/Content/Claim");
    EXPECT_TRUE(BusinessService::Instance().GetTimedBonusByType(type)->Enable()) << button;
    // Unlike the short offers, this dialog stays open after the claim.
    game.Tap("UIBonusClaimDialog/Content/Close");
}

TEST_F(Play, FromAFirstStartTapsAloneReachEveryPartOfThePlayScreen) {
    Game game;
    ASSERT_TRUE(game.IsOpen(DialogID_UIStoryDialog));
    SkipTheStory(game);
    FollowTheTutorials(game);

    EarnACycleByHand(game);
    ClaimAMainTask(game);
    ComeBackAfter(game, 20h);
    // The lesson starts by itself once the absence has brought enough cash, so the test has to
    // wait for it.
    game.WaitUntil("the lesson on upgrades", [&] { return game.IsOpen(DialogID_GuideDialog); });
    FollowTheTutorials(game);
    BuyInEveryStepByTapAndByHold(game);
    CollectABubble(game);

    // Ten days away earn the cash for businesses 3 to 7.
    ComeBackAfter(game, 10 * 24h);
    for (int id = 3; id <= 5; ++id) Unlock(game, id);
    // Unlocking business 5 brings up this dialog, and business 6 the one closed below; either
    // would catch the next taps.
    game.Tap("UIRandomEventDialog/Content/Close");
    Unlock(game, 6);
    game.Tap("UIBonusClaimDialog/Content/Close");

    TakeAnOffer(game, "InstantCashButton", CreatorType::InstantCash);
    TakeAnOffer(game, "DiscountButton", CreatorType::Discount);
    TakeALongBonus(game, "DoubleCashSideButton", TimedBonusType::DoubleCash);
    TakeALongBonus(game, "SpeedUpSideButton", TimedBonusType::SpeedUp);

    // The free bonus comes with the first officers.
    Unlock(game, 7);
    game.Tap("UIAngelDialog/Content/Unlocked/Claim");
    game.Tap("UIClaimInfoDialog/Content/Reset");
    game.Tap("UIClaimConfirmDialog/Content/Decline");
    game.Tap("UIBribeSuccessDialog/Content/Ok");
    // The reset has taken business 2 away again, which shows that the prestige went through.
    EXPECT_FALSE(game.IsActive("2/Open"));
    TakeAnOffer(game, "FreeBonusButton", CreatorType::FreeBonus);
}

}  // namespace
}  // namespace Testing
