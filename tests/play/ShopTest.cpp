/*
 * Plays purchases in the shop and the cash express from the tap to the counter on the screen. The
 * saved balance changes when a purchase goes through, while the offset services hold the new
 * amount back from the display until the popup is collected and the flight has ended; many tests
 * read both sides. Double taps check that nothing is bought or paid twice. Other tests change the
 * remote config to see which offers are shown at all.
 */
#include "backend/config/VoskConfigCache.h"
#include "dialogs/rewards/UIRewardDisplayDialog.h"
#include "dialogs/shop/ShopItemViewModel.h"
#include "dialogs/shop/UIPurchaseClaimDialog.h"
#include "dialogs/shop/UIShopDialog.h"
#include "economy/BusinessService.h"
#include "economy/shop/Shop.h"
#include "engine/canvas/CanvasGroup.h"
#include "platform/Service.h"
#include "simulated/store/SandboxStore.h"
#include "support/game/Game.h"
#include "support/game/RemoteConfigWith.h"
#include "ui/dialog/UIManager.h"
#include "ui/loot/CurrencyOffsetService.h"
#include "ui/loot/LootOffsetService.h"
#include "ui/settings/rewards/RewardViewSetting.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;
using enum DialogID;
using VoskClient::VoskRemoteConfig;

constexpr char Confirm[] = "UINotificationDialog/Content/Confirm";
constexpr char Collect[] = "UIRewardDisplayDialog/Content/Collect";
constexpr char BuyHandful[] = "_diamondHandful of Gems/Buy";
constexpr char Pay[] = "PurchaseSheet/Sheet/Confirm";
constexpr char BuyExpress[] = "UICashExpressDialog/Content/Offer/Buy";

SaveWith Shopper(int diamonds) {
    return SaveWith().Diamonds(diamonds).AutoBusiness(1, 10).FeaturesUnlocked().TutorialsDone();
}

void Reconfigure(const std::function<void(VoskRemoteConfig&)>& change) {
    // Changes a copy of the current config and loads it as a whole, so whatever the callback
    // leaves alone keeps its value.
    VoskRemoteConfig config = VoskClient::VoskConfigCache::Instance().RemoteConfig();
    change(config);
    VoskClient::VoskConfigCache::Instance().ReloadConfig(config);
}

Shop& TheShop() {
    return BusinessService::Instance().GetShop();
}

void OpenShop(Game& game) {
    game.Tap("ShopButton");
}

void OpenCashExpress(Game& game) {
    game.Tap("CashExpressButton");
}

/// The shop has no diamonds for sale, and the cash express is sold out.
void ExpectNoDiamondOfferOrCashExpress(Game& game) {
    OpenShop(game);
    UIManager::Instance().GetDialog<UIShopDialog>()->ScrollToCoin();
    EXPECT_FALSE(game.IsActive("SectionTitle"));
    // The shop has to be closed before the cash express button on the play screen is tapped. The
    // cash express dialog is left open at the end.
    game.Tap("UIShopDialog/Content/Close");
    OpenCashExpress(game);
    EXPECT_FALSE(game.IsActive(BuyExpress));
}

bool SaysNotEnough() {
    const Engine::Object& shop = UIManager::Instance().GetDialog<UIShopDialog>()->GetObject();
    // The hint fades, so it counts as shown only when nearly opaque; callers wait 600 ms first.
    // The shop must be open, as its dialog is used without a check.
    return shop.Find("Content/NotEnough")->RequireComponent<Engine::CanvasGroup>().Alpha() > 0.9F;
}

int ShownDiamonds() {
    // What the counter shows, which is less than Player().Coins() while diamonds are held back.
    return CurrencyOffsetService::Instance().DisplayedCoins();
}

TEST_F(Play, AGemPackIsPaidInTheStoreAndFliesToTheCounter) {
    Game game(Shopper(7));
    const int gems = TheShop().CoinIaps().at(1).reward_coins;
    OpenShop(game);
    game.Drag("UIShopDialog/Content/Offers", {0, 600});
    game.Wait(1s);
    game.Tap(BuyHandful);
    game.Tap("PurchaseSheet/Sheet/Cancel");
    game.Wait(500ms);
    EXPECT_EQ(Player().Coins(), 7);
    EXPECT_FALSE(game.IsOpen(DialogID_UIRewardDisplayDialog));

    // Each step gets a double tap, yet the pack must be paid for and credited once.
    game.DoubleTap(BuyHandful);
    game.DoubleTap(Pay);
    game.DoubleTap(Collect);
    EXPECT_FALSE(game.IsActive(Pay));
    EXPECT_EQ(Player().Coins(), 7 + gems);
    // The balance already has the gems, but the bar stays at 7 until they have flown there.
    EXPECT_EQ(game.TextOf("UIShopDialog/Content/DiamondBar"), "7");
    game.Wait(1500ms);
    EXPECT_EQ(game.TextOf("UIShopDialog/Content/DiamondBar"), std::to_string(7 + gems));
    EXPECT_FALSE(game.IsOpen(DialogID_UIRewardDisplayDialog));
}

TEST_F(Play, ClosingTheShopUnderFlyingDiamondsLosesNone) {
    Game game(Shopper(40));
    OpenShop(game);
    // The popup adds nothing to the balance; it holds back 30 of the 40 diamonds that the player
    // has. So the bar shows 10 at first and 40 once they have landed.
    UIRewardDisplayDialog::Show(UIRewardDisplayDialog::RewardType::Coin, 30);
    game.Tap(Collect);
    game.Tap("UIShopDialog/Content/Close");
    EXPECT_EQ(game.TextOf("MainTopForeground/DiamondBar"), "10");
    game.Wait(1500ms);
    EXPECT_EQ(game.TextOf("MainTopForeground/DiamondBar"), "40");
}

TEST_F(Play, AGemPackApprovedAfterTheShopHasClosedArrivesOnce) {
    Game game(Shopper(0));
    auto& store = dynamic_cast<Simulated::SandboxStore&>(Platform::Use<Platform::Store>());
    // While the store defers, paying leaves the purchase pending, so the shop can be closed before
    // it is approved. Ending the deferral lets it through, and the reward popup opens without the
    // shop.
    store.SetDeferring(true);
    OpenShop(game);
    UIManager::Instance().GetDialog<UIShopDialog>()->ScrollToCoin();
    game.Tap(BuyHandful);
    game.Tap(Pay);
    game.Tap("UIShopDialog/Content/Close");
    game.Step();

    store.SetDeferring(false);
    game.Tap(Collect);
    game.Wait(1500ms);
    EXPECT_EQ(ShownDiamonds(), TheShop().CoinIaps().at(1).reward_coins);
}

TEST_F(Play, ATimeSkipPaysItsDaysOfProfitOnce) {
    Game game(Shopper(5000));
    const auto offer = TheShop().TimeSkipConsumables().at(1);
    // Worked out before the purchase, so that it does not depend on what the purchase changes.
    const double reward = TheShop().GetSkipConsumableRewardCashAmount(offer).RevertToDouble();
    OpenShop(game);
    game.Tap("_timeSkip1/Buy");
    game.DoubleTap(Confirm);
    game.Wait(200ms);
    // This early tap must not close the dialog: its text is still read below, and the same tap
    // closes it later on.
    game.TapAt("UITimeSkipRewardDialog/Close");

    EXPECT_EQ(Player().Coins(), 5000 - offer.need_coins);
    // One percent leaves room for what the automatic business earns meanwhile, but not for a
    // second payment.
    EXPECT_NEAR(Player().CurrentUserVariedData().Cash().RevertToDouble(), reward, reward / 100);
    game.Wait(1600ms);
    EXPECT_EQ(game.TextOf("UITimeSkipRewardDialog/Content/Tip"), "After a sleep, you get 3 days of profits:");
    game.TapAt("UITimeSkipRewardDialog/Close");
    game.Wait(200ms);
    EXPECT_FALSE(game.IsOpen(DialogID_UITimeSkipRewardDialog));
    game.Tap("UIShopDialog/Content/Close");
    EXPECT_FALSE(game.IsOpen(DialogID_UIShopDialog));
}

TEST_F(Play, AnIncomeBoostIsBoughtOnceByADoubleTapAndKept) {
    Game game(Shopper(5000));
    // A copy, because it is still read after the restart.
    const auto offer = TheShop().IncomeBoostConsumables().at(1);
    OpenShop(game);
    game.DoubleTap("_bonus1/Card");
    EXPECT_EQ(Player().Coins(), 5000) << "the confirmation opens under the finger";
    game.DoubleTap(Confirm);
    game.Wait(400ms);
    EXPECT_EQ(game.TextOf("PurchaseContent/Description"), "You got all profits x10");
    // After the purchase the same button dismisses the result, so this tap must buy nothing.
    game.Tap(Confirm);
    EXPECT_FALSE(game.IsOpen(DialogID_UINotificationDialog));

    // The boost and the lower balance must come from the save and not just from memory.
    game.Restart();
    EXPECT_EQ(Player().Coins(), 5000 - offer.need_coins);
    EXPECT_EQ(TheShop().PermanentPropProfit(), offer.boost);
}

TEST_F(Play, TheShopSellsNothingForDiamondsThatAreGone) {
    Game game(Shopper(5000));
    OpenShop(game);
    game.Tap("_bonus0/Buy");
    // Leaves one diamond while the confirmation is already open, so the price has to be checked
    // again on confirming. The next attempt is turned down before any confirmation opens.
    Player().SpendCoins(4999);
    game.Tap(Confirm);
    EXPECT_FALSE(game.IsOpen(DialogID_UINotificationDialog));

    game.Tap("_bonus0/Buy");
    game.Wait(600ms);
    EXPECT_TRUE(SaysNotEnough());
    EXPECT_FALSE(game.IsOpen(DialogID_UINotificationDialog));
    EXPECT_EQ(TheShop().PermanentPropProfit(), 0);
}

TEST_F(Play, TheShopShowsOnlyOffersThatItHasAndHasPicturesFor) {
    Game game(SaveWith().FeaturesUnlocked().TutorialsDone());
    Reconfigure([](VoskRemoteConfig& config) {
        // Fills the list up to five boosts, of which just the first three, _bonus0 to _bonus2,
        // have a picture and may be shown.
        config.bonus_config.income_boost.resize(5, {.boost = 99, .need_coins = 9});
        config.misc_config.enable_shop_diamond = false;
    });
    OpenShop(game);
    EXPECT_TRUE(game.IsActive("TimeSkipLocked"));
    EXPECT_TRUE(game.IsActive("_bonus2"));
    EXPECT_FALSE(game.IsActive("_bonus3"));
    EXPECT_FALSE(game.IsActive("_diamondFistful of Gems"));
    game.Tap("UIShopDialog/Content/Close");

    Reconfigure([](VoskRemoteConfig& config) { config.bonus_config = {}; });
    ExpectNoDiamondOfferOrCashExpress(game);
}

TEST_F(Play, OffersOutOfRangeAreNotSoldAsIfTheSignInHadNotBroughtThem) {
    // Has to be announced before the game is created, since the config is read as it starts.
    ExpectLog("Left out the offers out of range");
    // Each offer has one value out of range: negative days, a negative price, a negative reward,
    // and a price of zero for the cash express.
    const RemoteConfigWith config{R"({"bonus_config": {
        "time_skip": [{"skip_days": -1, "need_coins": 60}], "income_boost": [{"boost": 3, "need_coins": -300}],
        "buy_coins": [{"product_id": "com.velmora.orlamund.gems1", "reward_coins": -100, "price": 0.99}],
        "cash_express": {"need_coins": 0, "reward_express_times": 5}}})"};
    Game game(Shopper(5000), config.Options());
    ExpectNoDiamondOfferOrCashExpress(game);
    EXPECT_EQ(Player().Coins(), 5000);
}

TEST_F(Play, CashExpressBoostsAreCountedOnceTheyHaveArrived) {
    Game game(Shopper(0));
    const auto offer = TheShop().GetCashExpressConsumable().value();
    // One diamond short of the price, so even a double tap must end at the hint in the shop.
    Player().AddCoins(offer.need_coins - 1);
    OpenCashExpress(game);
    game.DoubleTap(BuyExpress);
    game.Wait(600ms);
    EXPECT_FALSE(game.IsOpen(DialogID_UINotificationDialog));
    EXPECT_TRUE(SaysNotEnough());
    game.Tap("UIShopDialog/Content/Close");

    // Brings the balance to twice the price. One purchase leaves exactly one price; had the double
    // tap bought twice, nothing would be left.
    Player().AddCoins(1 + offer.need_coins);
    game.DoubleTap(BuyExpress);
    EXPECT_FALSE(game.IsOpen(DialogID_UICashExpressDialog));
    EXPECT_EQ(Player().Coins(), offer.need_coins);
    EXPECT_EQ(LootOffsetService::Instance().DisplayedCashExpressTimes(), 0);
    game.Tap(Collect);
    game.Wait(1500ms);
    EXPECT_EQ(LootOffsetService::Instance().DisplayedCashExpressTimes(), offer.reward_express_times);
}

TEST_F(Play, RewardPopupsStackAndHoldNothingBackOnceTheyAreGone) {
    Game game(Shopper(12));
    Player().AddGoldTickets(3);
    // Currency 2 is given twice, 5 + 7 = 12 diamonds, and currency 3 once with 3 tickets. That is
    // all the player owns, so both counters show zero while the popups are open.
    const std::vector<RewardItem> rewards{
        {PropType::Currency, 2, 5}, {PropType::Currency, 3, 3}, {PropType::Currency, 2, 7}};
    RewardViewSetting::PlayRewardLootAnimation({0, 0}, Engine::SortingLayer::Dialog, rewards);
    EXPECT_EQ(ShownDiamonds(), 0);
    EXPECT_EQ(CurrencyOffsetService::Instance().DisplayedGoldTickets(), 0);

    // Closing a popup without collecting must release what it held back, here the tickets; the
    // diamonds wait for their own popup.
    UIManager::Instance().CloseTopDialog();
    EXPECT_EQ(CurrencyOffsetService::Instance().DisplayedGoldTickets(), 3);
    game.Tap(Collect);
    game.Wait(1500ms);
    EXPECT_EQ(ShownDiamonds(), 12);
}

TEST_F(Play, TheStandAloneConfirmationBuysAndShowsTheResult) {
    Game game(Shopper(9));
    // Costs all 9 diamonds that the player has.
    const ShopItemViewModel boost(VoskClient::IncomeBoostConsumable{.boost = 4, .need_coins = 9}, 0);
    UIManager::Instance()
        .ShowDialogSync<UIPurchaseClaimDialog>(DialogID_UIPurchaseClaimDialog)
        .SetupAsPurchaseClaim(boost);
    game.Tap("UIPurchaseClaimDialog/Content/Confirm");
    // The first tap buys and turns the dialog into its result; the second closes it.
    game.Tap("UIPurchaseClaimDialog/Content/Confirm");
    EXPECT_EQ(TheShop().PermanentPropProfit(), 4);
    EXPECT_FALSE(game.IsOpen(DialogID_UIPurchaseClaimDialog));
}

}  // namespace
}  // namespace Testing
