/*
 * Runs the simulated ads inside a game and checks what a video does to engine time, to its reward
 * and to the pay for an absence. One test closes a video early and lets another run out; the other
 * compares earnings with and without a video around the same absence.
 */
#include "ads/AdsMediationService.h"
#include "engine/core/Time.h"
#include "foundation/startup/GameManager.h"
#include "simulated/ads/AdSimulation.h"
#include "support/game/Game.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

TEST_F(Play, ASampleVideoPausesTheGameAndPaysOnlyWhenWatchedToItsEnd) {
    Game game(SaveWith().TutorialsDone());
    auto& ads = Velmora::AdsMediationService::Instance();
    std::vector<bool> rewards;
    const auto startVideo = [&] {
        game.WaitUntil("a video", [&] { return ads.CanShowVideoAd("Test"); });
        ads.ShowVideo("Test",
                      {.OnAdDismiss = [&](const auto&, const auto&, bool reward) { rewards.push_back(reward); }});
        game.Wait(500ms);
    };

    startVideo();
    // Engine time must stand still during a video, not merely run slower, so the two readings are
    // compared for exact equality.
    const double frameTime = Engine::Time::Now();
    game.Wait(2s);
    EXPECT_EQ(Engine::Time::Now(), frameTime);
    EXPECT_EQ(game.TextOf("SampleVideo/Countdown"), "3");
    game.Tap("SampleVideo/Close");
    game.Wait(500ms);

    startVideo();
    game.Away(1min);
    game.Wait(5s);
    // The first video was closed early and the second ran to its end, although the player was away
    // for a minute in between.
    EXPECT_THAT(rewards, testing::ElementsAre(false, true));
    EXPECT_FALSE(game.IsActive("SampleVideo"));
}

TEST_F(Play, TimeAwayIsPaidWhenItBeginsDuringAVideoOrAfterOneThatHangs) {
    using Outcome = Simulated::AdSimulation::ShowOutcome;
    // Each call plays a new game from the same save, so the results differ only by the video.
    // Without one, the result is the yardstick for the others.
    const auto earned = [](std::optional<Outcome> video, Platform::TimeSpan away) {
        Game game(SaveWith().AutoBusiness(1, 10).TutorialsDone());
        game.Wait(2s);
        if (video) {
            Platform::Use<Simulated::AdSimulation>().ScriptOf(Simulated::AdNetwork::Admob).show = *video;
            Velmora::AdsMediationService::Instance().ShowVideo("Test", {});
        }
        // A hanging video gets five seconds more before the absence. Against two hours that is 5
        // of 7200 seconds, well within the one percent allowed below.
        game.Wait(video == Outcome::Hang ? 6s : 1s);
        game.Away(away);
        game.Wait(7s);
        return Velmora::Player().CurrentUserVariedData().Cash().RevertToDouble();
    };
    for (const auto away : {2h, 30h}) {
        const double usual = earned(std::nullopt, away);
        EXPECT_NEAR(earned(Outcome::Play, away), usual, usual / 100) << away.count();
        EXPECT_NEAR(earned(Outcome::Hang, away), usual, usual / 100) << away.count();
    }
}

}  // namespace
}  // namespace Testing
