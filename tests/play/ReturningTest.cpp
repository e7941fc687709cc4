/*
 * Compares time spent in a video with time spent away from the game, as production, offers and the
 * away reward see it. The tests move the clock while a video has paused the world, or leave the
 * game, and then read the economy's state.
 */
#include "ads/AdsMediationService.h"
#include "economy/BusinessService.h"
#include "economy/GameTime.h"
#include "economy/Progress.h"
#include "economy/business/Business.h"
#include "economy/offers/BaseCreator.h"
#include "support/game/Game.h"

// What the economy makes of a return from a video, and of one with a newer version of the game.

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;

BusinessService& Economy() {
    return BusinessService::Instance();
}

/// Leaves the video on screen for that much longer than it lasts.
void LingerInAVideo(Game& game, TimeSpan span) {
    // The clock may move only once the world is paused; moved earlier, the span would pass as
    // ordinary play and not as part of the video.
    AdsMediationService& ads = AdsMediationService::Instance();
    game.WaitUntil("a video", [&] { return ads.CanShowVideoAd("Test"); });
    ads.ShowVideo("Test", {});
    game.WaitUntil("the video's start", [] { return Engine::World::Current().IsPaused(); });
    game.Clock().Advance(span);
    game.WaitUntil("the video's end", [&] { return !ads.IsShowingAd(); });
}

TEST_F(Play, TheTimeInAVideoIsNoAbsenceYetEveryCycleOfItIsPaidOnce) {
    Game game(SaveWith().AutoBusiness(1, 10).TutorialsDone());
    const Business& business = *Economy().FindBusinessById(1);
    const DateTime start = business.ProductionStartingTime();
    const double cashBefore = Progress().Cash().RevertToDouble();

    LingerInAVideo(game, 90s);
    EXPECT_FALSE(Economy().GetAwayReward());
    game.Wait(3s);

    // Earnings divided by the revenue per second give the seconds that were paid, which must match
    // the clock since production started. One production cycle, or a second if that is longer, may
    // be missing or extra, because a cycle pays as a whole.
    const double earned = Progress().Cash().RevertToDouble() - cashBefore;
    EXPECT_NEAR(earned / business.PerSecRevenueAnyTime().RevertToDouble(),
                TimeUtils::TotalSeconds(GameTime::Now() - start), std::max(business.ProductionDuration(), 1.0));
}

TEST_F(Play, AnOfferWaitsForAVideoButNotForAnAbsence) {
    Game game(SaveWith().Business(1).FeaturesUnlocked().TutorialsDone());
    const BaseCreator& offer = *Economy().FindCreatorByType(CreatorType::Discount);

    LingerInAVideo(game, 2min);
    EXPECT_TRUE(offer.IsAvailable());
    // Two minutes of lingering would use up these 80 to 90 seconds if the video counted against
    // the offer. The same two minutes spent away do end it.
    EXPECT_TRUE(offer.ApperTimeSpan() > 80s && offer.ApperTimeSpan() < 90s);

    game.Away(2min);
    game.Step();
    EXPECT_FALSE(offer.IsAvailable());
}

TEST_F(Play, AnUpdateFromAVersionWithoutManagersKeepsTheBusinessesRunning) {
    // The last version begins with the same characters as the one before it, yet must count as a
    // later one.
    const std::pair<const char*, bool> updates[] = {{"1.2.0", true}, {"1.2.1", true}, {"1.2.10", false}};
    for (const auto& [version, runsByItself] : updates) {
        Game game(SaveWith().Business(1).TutorialsDone().And([&](UserData& player) { player.AppVersion = version; }));
        EXPECT_EQ(Economy().FindBusinessById(1)->IsProducing(), runsByItself) << version;
        // The save has no second business, so the update must not give it automatic collection.
        EXPECT_FALSE(Economy().FindBusinessById(2)->HasAutoCollect()) << version;
    }
}

}  // namespace
}  // namespace Testing
