/*
 * Drives a complete game through layers of helpers. `BackToThePlayScreen` clears lessons and
 * dialogs, `Open` and `TapInRow` build on it to reach a button, and the buying helpers build on
 * those. `VisitUntil` repeats an absence and a round of buying until a goal holds. The helpers ask
 * the economy what can be afforded but change it only by tapping, and the loops over visits and
 * tries have limits, so that a stuck game ends in a failure.
 */
#include <algorithm>
#include <ranges>
#include <string>

#include <fmt/core.h>

#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/bonuses/BaseTimedBonus.h"
#include "economy/business/Business.h"
#include "economy/prestige/Angel.h"
#include "economy/prestige/Gild.h"
#include "economy/upgrades/BusinessManager.h"
#include "engine/canvas/Screen.h"
#include "guide/GuideService.h"
#include "playtest/ScenePaths.h"
#include "support/game/Game.h"
#include "support/game/Moves.h"
#include "ui/dialog/UIManager.h"
#include "ui/services/GildViewService.h"

// One game from its first start to the escape, by taps alone. The player knows no prices: each visit buys what the cash
// covers, and visits go on until the next goal is in reach. So a rebalancing changes only how many there are.
namespace Testing {
namespace {

using namespace std::literals;
using namespace Velmora;
using enum DialogID;

constexpr auto Absence = 30 * 24h;
// Turns a goal that stays out of reach into an error with the goal's name.
constexpr int MostVisitsForAGoal = 40;
// What is still affordable after eight purchases waits for the next visit.
constexpr int MostUpgradesAVisit = 8;
constexpr int MostTries = 10;
/// Two taps that come closer together count as one.
constexpr auto BetweenTaps = 400ms;

BusinessService& Economy() {
    return BusinessService::Instance();
}

// Counts the officers already owned; those a bribe would bring come from `WillClaimAngelAmount()`.
double Officers() {
    return Economy().GetAngel().AlreadyGotAngelBonus().AngelAmount.RevertToDouble();
}

// Only dialogs of the type `Container_Dialog` count as being in the way.
bool IsPlayScreenFree() {
    return !GuideService::Instance().InGuide() && !UIManager::Instance().IsAnyDialogOpen(DialogType::Container_Dialog);
}

/// Follows whatever lesson has begun, and closes whatever is open.
void BackToThePlayScreen(Game& game) {
    game.WaitUntil("the play screen", [&] {
        FollowTheTutorials(game);
        if (IsPlayScreenFree()) return true;
        // One close button is tapped in each round. The list was taken before the tap and may be
        // out of date after it, so the next round looks again.
        for (const std::string& button : game.Look().buttons) {
            if (!button.ends_with("/Close")) continue;
            game.TapAt(button);
            break;
        }
        return false;
    });
}

/// A lesson may begin at any moment and take the tap.
void Open(Game& game, std::string_view button, DialogID dialog) {
    // Does nothing if the dialog is already open, which lets the buying loops call this before
    // each purchase.
    for (int tries = 0; tries < MostTries && !game.IsOpen(dialog); ++tries) {
        BackToThePlayScreen(game);
        game.TapAt(button);
    }
    if (!game.IsOpen(dialog)) throw std::runtime_error(fmt::format("{} opens nothing", button));
}

// Dividing by the screen's scale gives heights in the units that `Drag` is given below.
float HeightOf(std::string_view path) {
    return Playtest::Screen::CentreOf(*Playtest::ScenePaths::Find(path)).y / Engine::Screen::Scale();
}

void TapInRow(Game& game, int businessId, std::string_view button) {
    constexpr float LongestDrag = 650;
    const std::string row = fmt::format("IndustryGrid/Viewport/Content/{}", businessId);
    const std::string path = fmt::format("{}/{}", row, button);
    // Each round clears the screen, tries the button and otherwise drags the row towards the
    // middle of the grid. A row 900 units away asks for a drag of 650 and then one of about 250.
    // The sign of the distance gives the direction, so rows above the middle are reached too.
    for (int drags = 0; drags < MostTries; ++drags) {
        BackToThePlayScreen(game);
        if (game.CanTap(path)) return game.TapAt(path);
        const float belowTheMiddle = HeightOf(row) - HeightOf("IndustryGrid");
        game.Drag("IndustryGrid", {0, std::clamp(belowTheMiddle, -LongestDrag, LongestDrag)});
    }
    throw std::runtime_error(path + " is out of reach");
}

void OpenBusinesses(Game& game) {
    for (const auto& business : Economy().AllBusinesses()) {
        // The cash is checked again for each business, as opening the one before has spent some of
        // it.
        if (business->IsBuilt() || !Player().CanAfford(Currency::Cash, business->FundamentalCost())) continue;
        TapInRow(game, business->BusinessId(), "Locked/Cover/Sign/Unlock");
    }
}

void HireManagers(Game& game) {
    while (const auto manager = Economy().GetPrimaryAffordableManager(CostType::Cash)) {
        Open(game, "ManagerButton", DialogID_UIManagerListDialog);
        // The dialog stays open between two hires, so without this pause the next tap could be
        // merged with the last one.
        game.Wait(BetweenTaps);
        game.Tap(fmt::format("Manager{}/Hire", manager->GetManagerConfig().Id));
        // A tap that missed would leave the same manager affordable and the loop would never end.
        if (manager->CanBuy()) throw std::runtime_error("the manager was not hired");
    }
}

void BuyUpgrades(Game& game) {
    for (int bought = 0; bought < MostUpgradesAVisit; ++bought) {
        if (!Economy().GetPrimaryAffordableUpgradeable(CostType::Cash)) return;
        Open(game, "UpgradeButton", DialogID_BusinessUpgradeListDialog);
        const size_t offers = Economy().CashUpgradeables().size();
        game.Wait(BetweenTaps);
        // The first row is tapped without looking at which upgrade was found affordable, so the
        // list must have an affordable one on top. The count below would show a tap that bought
        // nothing.
        game.Tap("upgrade_0/Buy");
        EXPECT_EQ(Economy().CashUpgradeables().size(), offers - 1);
    }
}

void BuyPrisoners(Game& game) {
    BackToThePlayScreen(game);
    // Steps through the amounts until each purchase takes as many as the cash allows. If ten taps
    // do not lead there, the purchases go on with the amount then set.
    for (int taps = 0; taps < MostTries && !game.TextOf("MultiButton/Label").ends_with("Max"); ++taps) {
        game.TapAt("MultiButton");
        BackToThePlayScreen(game);
    }
    // From the last business to the first, so the later ones have first call on the cash.
    for (const auto& business : Economy().AllBusinesses() | std::views::reverse) {
        if (!business->IsBuilt() || !Player().CanAfford(Currency::Cash, business->FundamentalCost())) continue;
        TapInRow(game, business->BusinessId(), "Open/BuyCustomers");
    }
}

/// After a reset there is neither cash nor a manager.
void EarnTheFirstManagerByHand(Game& game) {
    constexpr int CyclesBeforeSaving = 3;
    constexpr int MostCycles = 60;
    const Business& shop = *Economy().FindBusinessById(1);
    // Runs single production cycles of business 1 until some business collects by itself. The
    // first three cycles also spend on prisoners, which raises the income; from the fourth on the
    // cash is saved for the manager. Hiring comes before the prisoners, so a manager who is
    // already affordable is not delayed by them.
    for (int cycles = 0; cycles < MostCycles && !Economy().HasAutoCollectBusiness(); ++cycles) {
        TapInRow(game, 1, "Open/StartProduction");
        game.WaitUntil("the cycle's end", [&] { return !shop.IsProducing(); });
        HireManagers(game);
        if (cycles < CyclesBeforeSaving) BuyPrisoners(game);
    }
    BackToThePlayScreen(game);
}

void ComeBack(Game& game) {
    BackToThePlayScreen(game);
    ComeBackAfter(game, Absence);
}

void VisitUntil(Game& game, std::string_view goal, const std::function<bool()>& isReached) {
    // The goal is checked before each visit, so one that already holds costs none, and the
    // fortieth visit still counts before the error. Prisoners come last because they are bought at
    // the largest amount and would leave little for the rest.
    for (int visits = 0; !isReached(); ++visits) {
        if (visits == MostVisitsForAGoal) throw std::runtime_error(fmt::format("{} never comes", goal));
        ComeBack(game);
        OpenBusinesses(game);
        HireManagers(game);
        BuyUpgrades(game);
        BuyPrisoners(game);
    }
}

void DoubleTheProfitsWithAVideo(Game& game) {
    Open(game, "DoubleCashSideButton", DialogID_UIBonusClaimDialog);
    // Taken with the dialog open but before the video, so that the ratio below holds the bonus
    // alone.
    const double before = Economy().GetLogicPerSecondRevenue().RevertToDouble();
    WatchVideo(game, "UIBonusClaimDialog/Content/Claim");
    EXPECT_NEAR(Economy().GetLogicPerSecondRevenue().RevertToDouble() / before, 2, 1e-9);
    BackToThePlayScreen(game);
    EXPECT_EQ(game.TextOf("MoneyBar/Revenue"), "(" + Economy().GetDisplayPerSecondRevenue().ToString() + "/s)");
}

// Ends on the dialog that offers a video for the bribe, and the caller must answer it by watching
// or declining.
void BeginABribe(Game& game) {
    Open(game, "ClaimButton", DialogID_UIAngelDialog);
    const Angel& angel = Economy().GetAngel();
    EXPECT_EQ(AmountIn(game.TextOf("UIAngelDialog/Content/Unlocked/Owned/Amount")),
              angel.AlreadyGotAngelBonus().AngelAmount.ToString());
    EXPECT_EQ(AmountIn(game.TextOf("UIAngelDialog/Content/Unlocked/Pending/Amount")),
              angel.WillClaimAngelAmount().ToString());
    game.Tap("UIAngelDialog/Content/Unlocked/Claim");
    game.Tap("UIClaimInfoDialog/Content/Reset");
}

void GildTheFirstBusiness(Game& game) {
    Open(game, "GildCoinBar", DialogID_UIGildDialog);
    while (!Economy().GetGild().CanUpgradeSpecificBusinessGildLevel(1)) {
        const int tickets = Progress().GoldTickets();
        game.Wait(BetweenTaps);
        game.Tap("ForCash/Exchange");
        // A failed `ASSERT_EQ` leaves this function, which also ends a loop that no longer gains
        // tickets.
        ASSERT_EQ(Progress().GoldTickets(), tickets + 1);
    }
    // The lesson leads the rest of the way.
    game.WaitUntil("the gilding", [&] {
        BackToThePlayScreen(game);
        // A factor above 1 shows that the business is gilded.
        return Economy().GetGild().BusinessGildProfit(1) > 1;
    });
    EXPECT_FALSE(GildViewService::Instance().GildStateOn());
}

void Escape(Game& game) {
    game.Tap("Before/Plan/Escape");
    while (!game.IsOpen(DialogID_UIEscapeClaimDialog)) game.Tap("UIClaimStoryDialog/Continue");
    game.Tap("UIEscapeClaimDialog/Content/Claim");
}

TEST_F(Play, TapsAloneLeadFromAFirstStartThroughPrestigeAndGildToTheEscape) {
    Game game;
    SkipTheStory(game);
    FollowTheTutorials(game);
    ASSERT_TRUE(Economy().HasAutoCollectBusiness());

    Angel& angel = Economy().GetAngel();
    VisitUntil(game, "prestige", [&] { return angel.IsClaimAngelUnlocked() && angel.GetAngelClaimInfo().CanClaim; });
    DoubleTheProfitsWithAVideo(game);
    // Read before the bribe, because the claim turns the pending officers into owned ones.
    const double promised = angel.WillClaimAngelAmount().RevertToDouble();
    BeginABribe(game);
    WatchVideo(game, "UIClaimConfirmDialog/Content/Watch");
    game.Tap("UIBribeSuccessDialog/Content/Ok");
    EXPECT_GT(Officers(), promised);
    // Business 2 is locked again, which shows that the reset took place.
    EXPECT_FALSE(Economy().FindBusinessById(2)->IsBuilt());

    EarnTheFirstManagerByHand(game);
    VisitUntil(game, "gild", [] { return Player().FeatureSwitcher.IsGildUnlocked(); });
    // Visits spend the cash, so one more absence earns what the exchange for tickets will take.
    ComeBack(game);
    GildTheFirstBusiness(game);

    VisitUntil(game, "the escape", [&] {
        // Pending officers count as well, since the bribe below makes them owned. It declines the
        // video, so the goal has to be met without its extra.
        const double officers = Officers() + angel.WillClaimAngelAmount().RevertToDouble();
        return officers > Angel::RequirementAngelAmountOfEscape.RevertToDouble();
    });
    BeginABribe(game);
    game.Tap("UIClaimConfirmDialog/Content/Decline");
    game.Tap("UIBribeSuccessDialog/Content/Ok");
    Escape(game);

    const double officers = Officers();
    // From here on the values are read from the restarted game, so they must have come through the
    // save unchanged.
    game.Restart();
    EXPECT_TRUE(Progress().HasEscaped());
    EXPECT_EQ(Officers(), officers);
    EXPECT_GT(Economy().GetGild().BusinessGildProfit(1), 1);
}

}  // namespace
}  // namespace Testing
