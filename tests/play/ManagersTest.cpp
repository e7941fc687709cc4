/*
 * Plays the managers' list as a player would: a save from Employer gets the cash or officers a
 * case needs, a Game starts from it, and taps go to rows by name. Results are read from Progress,
 * the business service and the screen. Cases that need unusual offers change the tables after the
 * game has started and before the list opens, so that its rows show the changed values.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/business/Business.h"
#include "economy/upgrades/BusinessManager.h"
#include "support/game/Game.h"
#include "ui/dialog/UIManager.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;
using enum DialogID;
using testing::ElementsAre;
using testing::IsEmpty;

// The row paths below spell this id out as Manager11, so the two change together.
constexpr int QuickBuyManager = 11;

SaveWith Employer() {
    return SaveWith().Business(1, 10).FeaturesUnlocked().TutorialsDone();
}

// Rows go by Id, not by ManagerId, so two offers that are given the same ManagerId can still be
// told apart.
std::string RowOf(const BusinessManager& manager) {
    return fmt::format("Manager{}", manager.GetManagerConfig().Id);
}

/// The tables are read-only to the game.
ManagerConfig& EditCashOffer(size_t index) {
    return const_cast<ManagerConfig&>(BusinessService::Instance().CashBusinessManagers()[index]->GetManagerConfig());
}

TEST_F(Play, AHiredManagerRunsTheBusinessAndLeavesTheList) {
    Game game(Employer().Cash(1, 1));
    game.Tap("ManagerButton");
    EXPECT_EQ(game.TextOf("Manager1/Effect"), "Automate Cigar Shop");
    // The cash is enough for the first manager but not for the second, so this tap must hire
    // nobody.
    game.TapAt("Manager2/Hire");
    EXPECT_THAT(Progress().BuyManagerIds(), IsEmpty());

    game.Tap("Manager1/Hire");
    EXPECT_THAT(Progress().BuyManagerIds(), ElementsAre(1));
    EXPECT_TRUE(BusinessService::Instance().FindBusinessById(1)->HasAutoCollect());
    EXPECT_FALSE(game.IsActive("Manager1"));

    game.Tap("UIManagerListDialog/Content/Close");
    EXPECT_FALSE(game.IsOpen(DialogID_UIManagerListDialog));
}

TEST_F(Play, ADoubleTapDoesNotHireTheManagerWhoMovesUp) {
    Game game(Employer().Cash(1, 3));
    game.Tap("ManagerButton");
    game.Tap("Manager1/Hire");
    // Comes straight after the hire, like the second half of a double tap. The later Tap on the
    // same button does hire.
    game.TapAt("Manager2/Hire");
    EXPECT_THAT(Progress().BuyManagerIds(), ElementsAre(1));
    game.Tap("Manager2/Hire");
    EXPECT_THAT(Progress().BuyManagerIds(), ElementsAre(1, 2));
}

TEST_F(Play, AHireWhileTheListIsBuiltRemovesThatRowAndNoOther) {
    Game game(Employer().Cash(1, 3));
    EditCashOffer(1).ManagerId = EditCashOffer(0).ManagerId;
    const std::string lastRow = RowOf(*BusinessService::Instance().CashBusinessManagers().back());
    game.Tap("ManagerButton");
    game.TapAt("Manager2/Hire");
    ASSERT_THAT(Progress().BuyManagerIds(), ElementsAre(2));
    // The last row must still be missing here, or the list was already built and the checks below
    // prove nothing about a hire during building.
    ASSERT_FALSE(game.IsActive(lastRow));

    game.Wait(500ms);
    EXPECT_FALSE(game.IsActive("Manager2"));
    // Manager1 shares its ManagerId with the hired one, so this fails if rows are removed by
    // ManagerId.
    for (const auto& offer : BusinessService::Instance().CashBusinessManagers()) {
        EXPECT_TRUE(game.IsActive(RowOf(*offer))) << RowOf(*offer);
    }
}

TEST_F(Play, AManagerOfEveryBusinessSaysSo) {
    Game game(Employer());
    EditCashOffer(0).InfluenceBusinessId = AllBusinessesId;
    EditCashOffer(0).ManagerType = ManagerType::ExpandCostLower;
    EditCashOffer(0).ProfitAmount = 12.5;
    game.Tap("ManagerButton");
    EXPECT_EQ(game.TextOf("Manager1/Effect"), "All Businesses 12.5% Cheaper");
}

TEST_F(Play, TheIdleTabPointsToAnOfferAndItsListTakesNoTaps) {
    // Cash and officers each cover an offer, so either tab has something to point to while it is
    // idle.
    Game game(Employer().Cash(1, 1).Officers(50), {.screenSize = {960, 540}});
    game.Tap("ManagerButton");
    EXPECT_TRUE(game.IsActive("OfficerTab/RedDot"));
    EXPECT_FALSE(game.IsActive("CashTab/RedDot"));

    game.Tap("OfficerTab");
    game.Wait(300ms);
    EXPECT_TRUE(game.IsActive("CashTab/RedDot"));
    EXPECT_FALSE(game.CanTap("Manager1/Hire"));

    game.Tap("CashTab");
    game.Wait(300ms);
    EXPECT_FALSE(game.IsActive("OfficerTab/RedDot")) << "the notice has been read";
    EXPECT_TRUE(game.CanTap("Manager1/Hire"));
}

TEST_F(Play, AManagerWhoCostsManyOfTheOfficersIsHiredOnlyAfterAYes) {
    Game game(Employer().Officers(50));
    game.Tap("ManagerButton");
    game.Tap("OfficerTab");
    game.Wait(300ms);
    EXPECT_FALSE(game.IsActive("Manager11/Business"));

    // Closing the question counts as a no: nobody is hired, and the offer can be tapped again.
    game.Tap("Manager11/Hire");
    game.Tap("UINotificationDialog/Content/Close");
    EXPECT_THAT(Progress().BuyManagerIds(), IsEmpty());

    game.Tap("Manager11/Hire");
    game.Tap("UINotificationDialog/Content/Confirm");
    EXPECT_THAT(Progress().BuyManagerIds(), ElementsAre(QuickBuyManager));
    EXPECT_TRUE(BusinessService::Instance().IsSupportUpgradeAll());
}

}  // namespace
}  // namespace Testing
