/*
 * Checks the HUD around the play screen: its counters, bottom buttons, red dots, main task bar and
 * the spare views that are built from prefabs. Most tests change the player's record or send an
 * event, let the game run for a moment and read the labels or components. Loot has one target per
 * currency, which a dialog or a copied bar can take over and which must return to the HUD
 * afterwards. Several waits are set just before or just after an animation's end, so changing one
 * can change what its test proves.
 */
#include <fmt/core.h>

#include "economy/BusinessService.h"
#include "economy/business/MultiBuyService.h"
#include "economy/goals/GoalService.h"
#include "economy/goals/MainGoalStrategy.h"
#include "economy/notices/EventBus.h"
#include "economy/shop/Shop.h"
#include "engine/canvas/Image.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "foundation/tables/DataManager.h"
#include "hud/HUDDialog.h"
#include "hud/bars/CashRevenueBar.h"
#include "hud/bars/HeadButton.h"
#include "hud/bars/MaintaskBar.h"
#include "hud/bars/MoneyBar.h"
#include "hud/buttons/GildButton.h"
#include "hud/play/UIBubbleView.h"
#include "hud/play/UIPlayScreenDialog.h"
#include "support/game/Game.h"
#include "ui/dialog/UIManager.h"
#include "ui/indicators/ProgressBar.h"
#include "ui/loot/LootHudManager.h"
#include "ui/loot/LootType.h"
#include "ui/loot/LootUtils.h"
#include "ui/services/GildViewService.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;
using enum DialogID;

constexpr char ClaimTask[] = "MaintaskBar/Done/ClaimTask";
constexpr char Diamonds[] = "MainTopForeground/DiamondBar";
constexpr char Tickets[] = "MainTopForeground/GildCoinBar";

HUDDialog& Hud() {
    // Looks the dialog up on each call, so the result is right even after a restart has rebuilt
    // the screens.
    return *UIManager::Instance().GetDialog<HUDDialog>();
}

Engine::Object& BottomButton(const std::string& name) {
    return *Hud().GetObject().Find("MainBottomLayer/MainBottomForeground/" + name);
}

bool HasDot(const std::string& button) {
    return BottomButton(button).RequireComponent<HudBottomButton>().isRedDotOn();
}

bool FliesToHud(const LootType& loot) {
    const Engine::Object* target = LootHudManager::Instance().GetTarget(loot);
    // A missing target counts as not flying to the HUD.
    return target && target->IsWithin(Hud().GetObject());
}

int TaskId() {
    return Player().CurrentUserVariedData().MainGoalDataV3.GoalID();
}

float BusinessListTop() {
    // The offset is negative below the upper edge, so the sign is turned: -100 reads as 100 units
    // of room at the top.
    return -UIManager::Instance().GetDialog<UIPlayScreenDialog>()->businessRect().OffsetMax().y;
}

TEST_F(Play, TheCountersRiseWhenTheirLootHasLanded) {
    Game game(SaveWith().Cash(100).Diamonds(0).GoldTickets(7).Business(1).TutorialsDone());
    EXPECT_EQ(game.TextOf(Diamonds), "0");

    // The record has the new amounts from here on; the animations below only delay what the
    // counters show.
    Player().AddCash(BigNumber(50));
    Player().AddCoins(20);
    Player().AddGoldTickets(3);
    LootUtils::PlayCashLootAnimation(BigNumber(50), {0, 0});
    LootUtils::PlayDiamondAnimation(4, 20, {0, 0}, {});
    LootUtils::PlayGoldTicketAnimation(3, 3, {0, 0}, {});
    game.Step(2);
    // Two frames on, nothing has landed, so all three counters must still show the old amounts.
    EXPECT_EQ(game.TextOf("MoneyBar/Cash"), BigNumber(100).ToString());
    EXPECT_EQ(game.TextOf(Diamonds), "0");
    EXPECT_EQ(game.TextOf(Tickets), "7");

    game.Wait(3s);
    EXPECT_EQ(game.TextOf("MoneyBar/Cash"), BigNumber(150).ToString());
    EXPECT_EQ(game.TextOf(Diamonds), "20");
    EXPECT_EQ(game.TextOf(Tickets), "10");
}

TEST_F(Play, TheCashCounterFollowsAGainThatOnlyTipsItsLastDigit) {
    // The label rounds to thousands. A gain of 20 makes 1,312,510 and crosses the halfway mark at
    // 1,312,500, so a counter that skips tiny changes would stay on 1.312M.
    Game game(SaveWith().Cash(1'312'490).TutorialsDone());
    EXPECT_EQ(game.TextOf("MoneyBar/Cash"), "1.312M");
    Player().AddCash(BigNumber(20));
    game.Step();
    EXPECT_EQ(game.TextOf("MoneyBar/Cash"), "1.313M");
}

TEST_F(Play, TheShopBorrowsTheDiamondsFromTheHud) {
    Game game(SaveWith().Diamonds(5000).AutoBusiness(1, 10).TutorialsDone());
    // No boost has been bought yet, so there is no factor to show.
    EXPECT_EQ(game.TextOf("MainTopForeground/BonusBar"), "N/A");

    // Both bars open the shop, and each time the diamonds must fly to the shop's counter while it
    // is open and to the HUD's once it has closed.
    for (const char* bar : {Diamonds, "MainTopForeground/BonusBar"}) {
        game.Tap(bar);
        EXPECT_EQ(game.TextOf("UIShopDialog/Content/DiamondBar"), "5000");
        EXPECT_TRUE(LootType::Coin().IsExistLootTarget());
        EXPECT_FALSE(FliesToHud(LootType::Coin()));
        game.Tap("UIShopDialog/Content/Close");
        EXPECT_TRUE(FliesToHud(LootType::Coin()));
    }

    Shop& shop = BusinessService::Instance().GetShop();
    const auto offer = shop.IncomeBoostConsumables().at(0);
    ASSERT_TRUE(shop.BuyMultipleProfitProp(offer));
    EXPECT_EQ(game.TextOf("MainTopForeground/BonusBar"), fmt::format("x{}", offer.boost));
    // A purchase has no loot in flight, so the counter has to show the lower amount without a
    // wait.
    EXPECT_EQ(game.TextOf(Diamonds), std::to_string(5000 - offer.need_coins));
}

TEST_F(Play, TheGildDialogBorrowsTheTicketsFromTheHud) {
    Game game(SaveWith().GoldTickets(4).Business(1).FeaturesUnlocked().TutorialsDone());
    game.Tap(Tickets);
    game.Wait(500ms);
    EXPECT_EQ(game.TextOf("TicketPage/Stall/Tickets"), "4");
    EXPECT_TRUE(LootType::GoldTicket().IsExistLootTarget());
    // Tickets still have a target, but it is the dialog's counter and no longer the HUD's.
    EXPECT_FALSE(FliesToHud(LootType::GoldTicket()));

    game.Tap("UIGildDialog/Content/Close");
    EXPECT_TRUE(FliesToHud(LootType::GoldTicket()));
}

TEST_F(Play, ABottomButtonIsSelectedWhileItsDialogIsOpen) {
    Game game(SaveWith().Business(1).FeaturesUnlocked().TutorialsDone());
    const std::vector<std::pair<std::string, DialogID>> buttons{
        {"ClaimButton", DialogID_UIAngelDialog},
        {"EventButton", DialogID_UIGildDialog},
        {"UpgradeButton", DialogID_BusinessUpgradeListDialog},
        {"ManagerButton", DialogID_UIManagerListDialog},
        {"BreakpointButton", DialogID_UIBreakpointGalleryDialog},
    };
    // Goes through open and close for each button, so the selection has to be empty again before
    // the next one is tapped.
    for (const auto& [name, dialog] : buttons) {
        SCOPED_TRACE(name);
        auto& button = BottomButton(name).RequireComponent<HudBottomButton>();
        game.Tap("MainBottomForeground/" + name);
        EXPECT_TRUE(game.IsOpen(dialog));
        EXPECT_EQ(Hud().CurSelectedBottomButton(), &button);

        // The page covers the bar, so the second tap cannot be a real one.
        button.OnButtonClicked();
        EXPECT_FALSE(game.IsOpen(dialog));
        EXPECT_EQ(Hud().CurSelectedBottomButton(), nullptr);
    }
}

TEST_F(Play, TheUpgradesTakeNoTapsUntilTheyAreUnlocked) {
    Game game(SaveWith().Cash(1, 3).Business(1).TutorialsDone());
    Player().FeatureSwitcher.IsUpgradeUnlocked = false;
    // Sets the button up again, so that it takes notice of the switch changed above.
    BottomButton("UpgradeButton").RequireComponent<HudBottomButton>().Initialized();
    game.TapAt("UpgradeButton");
    EXPECT_EQ(Hud().CurSelectedBottomButton(), nullptr);
    // There is cash in the save, yet a locked button must not show a dot for it.
    EXPECT_FALSE(HasDot("UpgradeButton"));

    // The event alone has to open the button and light its dot, without another setup.
    EventBus::Instance().OnBusinessUnlocked(1);
    EXPECT_TRUE(game.CanTap("UpgradeButton"));
    EXPECT_TRUE(HasDot("UpgradeButton"));
}

TEST_F(Play, TheMultiBuyButtonStepsThroughItsModes) {
    Game game(SaveWith().Business(1).TutorialsDone());
    // The save starts on "+1", so four taps pass through the other modes and come back to it.
    for (const char* mode : {"+10", "Next", "Max", "+1"}) {
        game.Tap("MultiButton");
        EXPECT_EQ(MultiBuyService::Instance().MultiBuyText(), mode);
        EXPECT_THAT(game.TextOf("MultiButton/Label"), testing::EndsWith(mode));
    }
}

TEST_F(Play, TheDotsShowWhatCanBePaidFor) {
    Game game(SaveWith().Cash(0).Business(1).TutorialsDone());
    const std::array buttons{"UpgradeButton", "ManagerButton", "EventButton", "ClaimButton"};
    for (const char* button : buttons) EXPECT_FALSE(HasDot(button)) << button;

    // Only the event is sent; business 7 itself is not built. The cash that follows is what the
    // dots have to announce.
    EventBus::Instance().OnBusinessUnlocked(7);
    Player().AddCash(BigNumber(1, 5));
    // The dots need not follow at once, but they have to be on after this time.
    game.Wait(5100ms);
    for (const char* button : buttons) EXPECT_TRUE(HasDot(button)) << button;
}

TEST_F(Play, GildModeEndsByItsButtonOrByAnyDialog) {
    Game game(SaveWith().Business(1).GoldTickets(50).FeaturesUnlocked().TutorialsDone());
    const auto& icon = BottomButton("GildModeButton/Label/Icon").RequireComponent<Engine::Image>();
    // A copy of the sprite, as the icon changes while the mode is on.
    const Engine::Sprite crown = icon.GetSprite();

    // The second button opens a dialog, and that alone has to end the mode.
    for (const char* button : {"GildModeButton", Diamonds}) {
        GildViewService::Instance().SetGildStateOn(true);
        EXPECT_FALSE(icon.GetSprite() == crown);
        game.Tap(button);
        EXPECT_FALSE(GildViewService::Instance().GildStateOn());
        EXPECT_TRUE(icon.GetSprite() == crown);
    }
}

TEST_F(Play, EnteringGildModeScrollsToTheFirstBusinessThatCanBeGilded) {
    Game game(SaveWith().Business(1).GoldTickets(50).FeaturesUnlocked().TutorialsDone());
    auto& screen = *UIManager::Instance().GetDialog<UIPlayScreenDialog>();
    const Engine::RectTransform& firstRow = screen.GetObject().Find("IndustryGrid/Viewport/Content/1")->Transform();
    // Noted before the list is scrolled away, as the position to which it must return.
    const float atTheTop = firstRow.WorldPosition().y;
    screen.ScrollToBusiness(10);

    game.Tap("GildModeButton");
    // The save has tickets, so confirming starts gild mode and does not lead to the ticket page.
    game.Tap("UIGildInfoDialog/Content/Confirm");
    game.Wait(1s);
    EXPECT_TRUE(GildViewService::Instance().GildStateOn());
    // Business 1 can be gilded, so the list has to be back at its top.
    EXPECT_NEAR(firstRow.WorldPosition().y, atTheTop, 0.01);
}

TEST_F(Play, ACopyOfTheMoneyBarTakesTheCashUntilItIsGivenUp) {
    Game game(SaveWith().Cash(123).Business(1).TutorialsDone());
    const auto copy = CloneableView::Clone<MoneyBar>(*Engine::World::Current().Find("Canvas/DialogContainer"));
    EXPECT_EQ(game.TextOf("DialogContainer/MoneyBar/Cash"), "123");
    // The newest bar takes over the cash, so the target is the copy and not the bar it was made
    // from.
    EXPECT_EQ(LootHudManager::Instance().GetTarget(LootType::Cash()), &copy.clone->GetObject());

    CloneableView::DestroyClone(copy);
    EXPECT_TRUE(FliesToHud(LootType::Cash()));
    // Both kinds of cash loot have to go back to the HUD, not just the first.
    EXPECT_TRUE(FliesToHud(LootType::GetNumCashType()));
}

TEST_F(Play, ARevenueBarKeepsItsTintForAWhileAfterItsEffect) {
    Game game(SaveWith().AutoBusiness(1, 10).TutorialsDone());
    auto& bar = Engine::Prefab("Prefabs/Hud/CashRevenueBar").Instantiate<CashRevenueBar>(Hud().GetObject());
    const auto& number = *bar.GetComponent<Engine::Text>();
    // Fills in the number, so it has to come before the text is read.
    bar.OnInit();
    EXPECT_EQ(number.GetText(), BusinessService::Instance().GetDisplayPerSecondRevenue().ToString());
    // Taken before the effect starts, since the tint changes the colour.
    const float ownRed = number.GetColor().r;

    bar.PlayAnimation();
    bar.OnAnimationEnd();
    // The tint has to last at least 2.7 seconds after the effect's end and be gone by 2700 + 400 =
    // 3100 ms.
    game.Wait(2700ms);
    EXPECT_NE(number.GetColor().r, ownRed);
    game.Wait(400ms);
    EXPECT_FLOAT_EQ(number.GetColor().r, ownRed);
}

TEST_F(Play, TheSpareSettingsAndGildButtonsOpenTheirDialogs) {
    Game game(SaveWith().Cash(1, 5).Business(1).FeaturesUnlocked().TutorialsDone());
    Engine::Prefab("Prefabs/Hud/SettingButton").Instantiate<SettingButton>(Hud().GetObject()).InitMenuBar();
    game.Tap("SettingButton");
    EXPECT_TRUE(game.IsOpen(DialogID_UISettingDialog));
    UIManager::Instance().CloseTopDialog();

    auto& gild = Engine::Prefab("Prefabs/Hud/GildButton").Instantiate<GildButton>(Hud().GetObject());
    // The HUD has no such button of its own, so the test passes the selection on to it; this is
    // set before the button is initialized and tapped.
    gild.OnSelectedAction = [](HudBottomButton& tapped) { return Hud().OnBottomButtonSelected(tapped); };
    gild.Initialized();
    game.Tap("MainHUDDialog/GildButton");
    EXPECT_TRUE(gild.isRedDotOn());
    game.WaitUntil("the tickets", [&] { return game.IsActive("TicketPage/Stall/Tickets"); });
    game.Tap("UIGildDialog/Content/Close");
    // Closing the dialog has to clear the selection for this button too.
    EXPECT_EQ(Hud().CurSelectedBottomButton(), nullptr);
}

TEST_F(Play, ABubbleMarkerRidesItsBar) {
    Game game(SaveWith().Business(1).TutorialsDone());
    auto& view = Engine::Prefab("Prefabs/Play/BubbleMarker").Instantiate<UIBubbleView>(Hud().GetObject());
    auto& bar = Engine::Prefab("Prefabs/Common/Bar").Instantiate<ProgressBar>(Hud().GetObject());
    view.BindProgressBar(bar);
    // The marker starts at -68 and climbs 136 units over a full bar, so 0.75 gives -68 + 102 = 34.
    for (const auto& [progress, height] : {std::pair{0.0F, -68.0F}, {0.75F, 34.0F}}) {
        bar.SetProgress(progress, false);
        // The marker follows the bar only when a frame has passed.
        game.Step();
        EXPECT_FLOAT_EQ(view.GetObject().Find("Marker")->Transform().LocalPosition().y, height);
    }
}

TEST_F(Play, ADoubleTapClaimsOneMainTask) {
    // Enough customers for the first two tasks.
    Game game(SaveWith().Cash(0).Business(1, 10).TutorialsDone());
    // Read before the claim, because afterwards the current item is the next task.
    const BigNumber reward = GoalService::Instance().GetMainGoalStrategy().MainGoalItem()->RewardInfo().CashAmount();
    game.Tap(ClaimTask);
    // Comes right after the first tap, when the second task is done as well; it must not claim
    // that one too.
    game.TapAt(ClaimTask);
    game.Wait(500ms);

    EXPECT_EQ(TaskId(), 2);
    // The save began without cash, so the exact reward proves a single payment.
    EXPECT_TRUE(Player().CurrentUserVariedData().Cash().ExactEquals(reward));
    EXPECT_EQ(game.TextOf("MaintaskBar/Reward"), "Claim");
    EXPECT_FALSE(game.IsActive("MaintaskBar/Progress"));

    game.Tap(ClaimTask);
    game.Wait(500ms);
    EXPECT_EQ(TaskId(), 3);
    EXPECT_EQ(game.TextOf("MaintaskBar/Reward"), "Rewards:");
    // The third task has not been started, so its count is 0 of 1, with the 0 in the warning
    // colour.
    EXPECT_EQ(game.TextOf("MaintaskBar/Progress/Count"), "<color=#CA3131>0</color>/1");
    EXPECT_FALSE(game.IsActive(ClaimTask));
}

TEST_F(Play, ATaskThatIsDoneWhileItDropsInCanBeClaimed) {
    Game game(SaveWith().Business(1, 5).TutorialsDone());
    game.Tap(ClaimTask);
    // The next task is dropping in and not done yet, so there is no claim button; this is the
    // moment the test needs.
    game.WaitUntil("the next task", [&] { return !game.IsActive(ClaimTask); });

    GoalSubItem& task = *GoalService::Instance().GetMainGoalStrategy().MainGoalItem();
    task.AddProgress(task.MaxProgress());
    task.UpdateState();
    // The task is done, but the button waits until the bar has finished dropping in.
    EXPECT_FALSE(game.IsActive(ClaimTask));
    game.Wait(300ms);
    EXPECT_TRUE(game.CanTap(ClaimTask));
}

TEST_F(Play, TheLastMainTaskLeavesItsRoomToTheBusinessesForGood) {
    Game game(SaveWith().Business(1).TutorialsDone());
    GoalItemData& saved = Player().CurrentUserVariedData().MainGoalDataV3;
    saved.GoalID = DataManager::Instance().MainGoalItemConfigs().back().GoalID;
    // Far above what the task asks for, so it is done as soon as the game reads the record.
    saved.ProgressForSpecialtyGoal = 1e6;
    // The task was written straight into the record, so the game is started again to take it up.
    game.Restart();
    EXPECT_EQ(BusinessListTop(), MaintaskBar::businessContainerRootTopMax);

    // Runs before and after a restart, so it finds the objects again each time and keeps none of
    // them.
    const auto expectTheBarGone = [&] {
        EXPECT_FLOAT_EQ(BusinessListTop(), MaintaskBar::businessContainerRootTopMin);
        const Engine::Object& top = *Hud().GetObject().Find("MainTopLayer");
        // The bar is not removed but shrunk to nothing, and the view below it moves up into the
        // room.
        EXPECT_EQ(top.Find("MaintaskBar")->Transform().LocalScale().x, 0);
        EXPECT_FLOAT_EQ(top.Find("MainTopForeground/BreakpointView")->Transform().AnchoredPosition().y, -224);
    };
    game.Tap(ClaimTask);
    game.Wait(1s);
    expectTheBarGone();
    // The finished state has to come from the save, or the bar would be back after a restart.
    game.Restart();
    expectTheBarGone();
}

}  // namespace
}  // namespace Testing
