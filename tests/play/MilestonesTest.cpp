/*
 * Opens the gallery of milestone cards and, from a card, the whole track of one business, for a
 * track that is under way and for one that is finished. Expected levels come partly from the
 * game's own table, so the last milestone may move without a change here.
 */
#include <fmt/core.h>

#include "economy/BusinessService.h"
#include "economy/business/Breakpoint.h"
#include "support/game/Game.h"
#include "ui/dialog/UIManager.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;
using enum DialogID;

// AllBusinessesId is a valid id here too: the milestones of all businesses together have a card of
// their own.
std::string Card(int businessId, std::string_view part = "Face") {
    return fmt::format("Tracks/Viewport/Content/{}/{}", businessId, part);
}

const std::vector<BreakpointConfig>& MilestonesOf(int businessId) {
    return BusinessService::Instance().FindBreakpointById(businessId)->BreakpointsConfig();
}

TEST_F(Play, AMilestoneCardLeadsToItsWholeTrack) {
    // 30 customers lie between the milestones at 25 and 50, so the card counts towards 50. That is
    // the entry at index 2, whose bonus is changed before the gallery opens and reads it.
    Game game(SaveWith().Business(1, 30).TutorialsDone());
    // The tables are read-only to the game.
    const_cast<BreakpointConfig&>(MilestonesOf(1)[2]).Bonus = {BonusType::RevenueProfit, 100};
    game.Tap("BreakpointButton");
    game.Wait(300ms);
    EXPECT_EQ(game.TextOf(Card(1, "Face/Progress")), "30/50");
    EXPECT_EQ(game.TextOf(Card(1, "Face/Bonus")), "Profit x100");
    EXPECT_EQ(game.TextOf(Card(AllBusinessesId, "Face/Name")), "All Businesses");

    game.TapAt(Card(1));
    game.Wait(200ms);
    EXPECT_EQ(game.TextOf("UIBreakpointBonusDialog/Content/Title"), "milestones of\nCigar Shop");
    EXPECT_EQ(game.TextOf("Milestone50/Profit"), "Profit x 100");
    EXPECT_FALSE(game.IsActive("Milestone25/Lock"));
    EXPECT_TRUE(game.IsActive("Milestone50/Lock"));
    game.Step(std::ssize(MilestonesOf(1)));  // Those out of sight come one a frame.
    EXPECT_TRUE(game.IsActive(fmt::format("Milestone{}", MilestonesOf(1).back().Level)));

    // The track was opened from the gallery, so it is closed first.
    game.Tap("UIBreakpointBonusDialog/Content/Close");
    game.Tap("BreakpointGalleryDialog/Content/Close");
    EXPECT_FALSE(game.IsOpen(DialogID_UIBreakpointGalleryDialog));
}

TEST_F(Play, ATrackThatWasFinishedBeforeTheStartShowsItsLastMilestone) {
    // 3000 is past the last level, so there is no next one to count towards and the card keeps
    // showing the last.
    Game game(SaveWith().Business(1, 3000).TutorialsDone());
    game.Tap("BreakpointButton");
    game.Wait(300ms);
    EXPECT_EQ(game.TextOf(Card(1, "Face/Bonus")), "MAX");
    EXPECT_EQ(game.TextOf(Card(1, "Face/Progress")), fmt::format("3000/{}", MilestonesOf(1).back().Level));

    game.TapAt(Card(1));
    EXPECT_EQ(game.TextOf("Next/Texts/Name"), "Max");
}

}  // namespace
}  // namespace Testing
