/*
 * Plays the rows of the business list as a player would, on a game started from a prepared save.
 * Taps, holds and drags go in through paths such as "2/Open/StartProduction", which begin with the
 * business id; the results are read from the labels and views and compared with the economy's
 * services and the player's record. Cash is often set directly in the record, and the game then
 * has to be stepped before the row shows the new state. The clock is moved by hand where waiting
 * would take too long.
 */
#include "economy/BusinessService.h"
#include "economy/bonuses/BaseTimedBonus.h"
#include "economy/bubbles/BusinessBubble.h"
#include "economy/business/Business.h"
#include "economy/business/MultiBuyService.h"
#include "foundation/pools/ObjectPool.h"
#include "hud/play/BusinessItemView.h"
#include "hud/play/UIPlayScreenDialog.h"
#include "support/game/Game.h"
#include "ui/dialog/UIManager.h"
#include "ui/services/GildViewService.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/PrefabSetting.h"
#include "ui/video/VideoManager.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;

Business& BusinessNumber(int id) {
    return *BusinessService::Instance().FindBusinessById(id);
}

double Cash() {
    return Player().CurrentUserVariedData().Cash().RevertToDouble();
}

UIPlayScreenDialog& PlayScreen() {
    return *UIManager::Instance().GetDialog<UIPlayScreenDialog>();
}

TEST_F(Play, ATapStartsOneCycleWhichCountsDownAndPays) {
    Game game(SaveWith().Business(1).Business(2).TutorialsDone());
    const auto& video = *VideoManager::Instance().GetVideoPlayer(2);
    EXPECT_FALSE(video.IsPlaying());

    game.Tap("2/Open/StartProduction");
    EXPECT_FALSE(game.IsActive("2/Open/StartProduction"));
    EXPECT_TRUE(video.IsPlaying());

    const struct {
        double secondsLeft;
        const char* shown;
    } countdown[] = {{2.6, "00:00:02"}, {1.2, "00:00:01"}, {0.7, "00:00:01"}, {0.3, "00:00:00"}};
    Business& laundry = BusinessNumber(2);
    for (const auto& [secondsLeft, shown] : countdown) {
        // The time left is worked out afresh in each turn, so that time used up by the steps does
        // not add up. With 3 seconds left, the first turn moves the clock by 0.4. The cycle has to
        // last longer than 2.6 seconds, or the clock would be moved backwards.
        const double left = laundry.ProductionDuration() * (1 - laundry.ProductingPercent());
        game.Clock().Advance(TimeUtils::FromSeconds(left - secondsLeft));
        game.Step();
        EXPECT_EQ(game.TextOf("2/Open/Bars/Production/Countdown"), shown);
    }

    // The loop ends with 0.3 seconds to go, so this wait carries the cycle past its end.
    game.Wait(500ms);
    EXPECT_DOUBLE_EQ(Cash(), laundry.ProductionRevenue().RevertToDouble());
    EXPECT_TRUE(game.CanTap("2/Open/StartProduction"));
    EXPECT_FALSE(video.IsPlaying());
    // A cycle of business 2 must leave this count alone.
    EXPECT_EQ(Player().CurrentUserVariedData().UiDisplayer.GuideDisplayerData.CigarShopProductionNum(), 0);
}

TEST_F(Play, ABusinessIsUnlockedOnceAndOnlyWithTheCash) {
    Game game(SaveWith().Business(1).TutorialsDone());
    game.TapAt("2/Locked/Cover/Sign/Unlock");
    EXPECT_FALSE(BusinessNumber(2).IsBuilt());

    const BigNumber price = BusinessNumber(2).FundamentalCost();
    // Three prices are paid in and one is spent, so two must remain at the end; a second charge
    // would leave only one.
    Player().AddCurrency(Currency::Cash, price.Clone().Times(3), "test");
    game.Tap("2/Locked/Cover/Sign/Unlock");
    // The cover is still there right after the tap and has to be gone half a second later.
    EXPECT_TRUE(game.IsActive("2/Locked"));
    game.Wait(500ms);

    EXPECT_FALSE(game.IsActive("2/Locked"));
    EXPECT_EQ(BusinessNumber(2).CustomerCount(), 1);
    EXPECT_NEAR(Cash(), 2 * price.RevertToDouble(), 1e-6);
    EXPECT_EQ(game.TextOf("2/Open/Nameplate"), BusinessNumber(2).DisplayName());
}

TEST_F(Play, EveryStepBuysWhatTheButtonShowsByTapAndByHold) {
    Game game(SaveWith().Business(1, 100).TutorialsDone());
    Business& shop = BusinessNumber(1);
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(MultiBuyService::Instance().MultiBuyText());
        for (const Platform::TimeSpan held : {0ms, 1050ms}) {
            // The cash is renewed before each purchase, because the last one spent some of it and
            // the batch can depend on what is left. The cost of 120 customers leaves enough for
            // whichever step is set.
            Player().CurrentUserVariedData().Cash = MultiBuyService::GetLevelUpTotalCost(shop, 120);
            game.Step();
            // The batch is read before the hold, since the purchase changes the customer count
            // from which the next batch is worked out.
            const CustomerBatch batch = MultiBuyService::Instance().GetCost(shop);
            const int customers = shop.CustomerCount();
            const double cash = Cash();
            EXPECT_EQ(game.TextOf("1/Open/BuyCustomers/Face/Count"), "+" + std::to_string(batch.quantity));

            game.Hold("1/Open/BuyCustomers", held);
            EXPECT_EQ(shop.CustomerCount(), customers + batch.quantity);
            // The sum is compared as a ratio, as an absolute tolerance would mean little for
            // amounts of this size.
            EXPECT_NEAR((Cash() + batch.cost.RevertToDouble()) / cash, 1, 1e-9);
        }
        MultiBuyService::Instance().Next();
    }
}

TEST_F(Play, AHeldButtonStopsAtAMilestoneAndWhenTheCashRunsOut) {
    Game game(SaveWith().Cash(1, 2).Business(1, 7).TutorialsDone());
    game.Hold("1/Open/BuyCustomers", 1600ms);
    // From 7 customers the hold buys three and stops at the milestone of 10, with 25 as the next
    // one.
    EXPECT_EQ(game.TextOf("1/Open/Bars/Customers"), "<sprite=6>10/25");

    // This pays for two more customers with 1 to spare, so the hold has to end at 10 + 2 = 12.
    Player().CurrentUserVariedData().Cash = MultiBuyService::GetLevelUpTotalCost(BusinessNumber(1), 2).Add(1);
    game.Hold("1/Open/BuyCustomers", 1500ms);
    EXPECT_EQ(BusinessNumber(1).CustomerCount(), 12);

    const Engine::Prefab& money = ViewSettings().GetPrefabSetting().ContinueDropMoneyPrefab;
    // One money effect is still out when the hold ends, and it must go back to its pool within a
    // second.
    EXPECT_EQ(ObjectPool::CountSpawned(money), 1);
    game.Wait(1s);
    EXPECT_EQ(ObjectPool::CountSpawned(money), 0);
}

TEST_F(Play, TheButtonsLookFollowsCashGildAndDiscount) {
    using enum BusinessItemView::ExpandStatus;
    Game game(SaveWith().Business(1).Business(2).Gilded(2).TutorialsDone());
    const auto looksWith = [&](double cash) {
        Player().CurrentUserVariedData().Cash = BigNumber(cash);
        game.Step();
        std::vector<BusinessItemView::ExpandStatus> looks;
        // Row 1 is plain, row 2 is gilded and row 3 is still locked, as the save names only the
        // first two.
        for (const int id : {1, 2, 3}) looks.push_back(PlayScreen().GetBusinessItemView(id)->GetExpandStatus());
        return looks;
    };

    EXPECT_EQ(looksWith(0), std::vector({CantAfford, GildCantAfford, CantAfford}));
    EXPECT_EQ(looksWith(1e9), std::vector({Normal, Gild, Normal}));
    BusinessService::Instance().GetTimedBonusByType(TimedBonusType::Discount)->AddBonusIntervalTime(1min);
    // Without cash the gilded row keeps its gilded look in spite of the discount; with cash the
    // discount's look wins over the gilded one.
    EXPECT_EQ(looksWith(0), std::vector({DiscountCantAfford, GildCantAfford, DiscountCantAfford}));
    EXPECT_EQ(looksWith(1e9), std::vector({Discount, Discount, Discount}));
}

TEST_F(Play, ABubbleIsCollectedOnce) {
    Game game(SaveWith().AutoBusiness(1).TutorialsDone());
    const auto bubble = BusinessService::Instance().FindBusinessBubbleById(1);
    game.WaitUntil("a bubble", [&] {
        // The condition itself moves the clock on, so each check brings the bubble two seconds
        // closer.
        game.Clock().Advance(2s);
        return bubble->BubbleWaiting();
    });
    int collected = 0;
    const auto counting = bubble->OnBubbleCollect.Subscribe([&](BusinessBubble&) { ++collected; });
    const double expected = Cash() + bubble->CurrentBubbleRewardCashAmount().RevertToDouble();

    game.Tap("1/Open/Bubble");
    EXPECT_EQ(collected, 1);
    // The business may earn on its own while the bubble is tapped, so the cash can be higher than
    // expected.
    EXPECT_GE(Cash(), expected);
    EXPECT_FALSE(game.IsActive("1/Open/Bubble"));
}

TEST_F(Play, GildingShowsAfterItsEffectOrWhenGildModeEnds) {
    Game game(SaveWith().GoldTickets(100).Business(1).Business(2).FeaturesUnlocked().TutorialsDone());
    GildViewService::Instance().SetGildStateOn(true);
    game.Step();
    // While gild mode is on, a row takes neither purchases nor starts.
    EXPECT_FALSE(game.CanTap("1/Open/BuyCustomers"));
    EXPECT_FALSE(game.CanTap("1/Open/StartProduction"));

    game.Tap("1/Open/GildOffer/Gild");
    EXPECT_LT(Player().CurrentUserVariedData().GoldTickets(), 100);
    EXPECT_FALSE(game.IsActive("1/Open/GildOffer/Gild"));
    // The tickets are gone at once, but the gilded frame has to wait for the effect.
    EXPECT_FALSE(game.IsActive("1/Open/Frame/Gilded"));
    game.Wait(3700ms);
    EXPECT_EQ(game.TextOf("1/Open/GildTipPlace"), "x7.77");

    game.Tap("2/Open/GildOffer/Gild");
    // Leaving the mode in the middle of the effect must not lose the result: the frame appears at
    // once.
    GildViewService::Instance().SetGildStateOn(false);
    EXPECT_TRUE(game.IsActive("2/Open/Frame/Gilded"));
    game.Wait(3500ms);
    EXPECT_TRUE(game.CanTap("2/Open/StartProduction"));
    // Sprite 7 replaces the sprite 6 that stands before the count of a row without gilding.
    EXPECT_TRUE(game.TextOf("2/Open/Bars/Customers").starts_with("<sprite=7>"));
}

TEST_F(Play, TheListScrollsToItsLastRowByDragAndToAnyRowOnRequest) {
    Game game(SaveWith().TutorialsDone());
    for (int drag = 0; drag < 3; ++drag) game.Drag("IndustryGrid", {0, 800});
    game.Wait(1s);
    EXPECT_EQ(game.TextOf("10/Locked/Cover/Sign/Title"), BusinessNumber(10).DisplayName());

    PlayScreen().ScrollToBusiness(1);
    // There is no row 11, so this request must be ignored and leave the list at row 1.
    PlayScreen().ScrollToBusiness(11);
    game.Step();
    EXPECT_TRUE(game.CanTap("1/Open/StartProduction"));
    EXPECT_EQ(PlayScreen().GetBusinessItemView(11), nullptr);
}

}  // namespace
}  // namespace Testing
