#include "ads/AdsMediationService.h"
#include "engine/core/Time.h"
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
    const double frameTime = Engine::Time::Now();
    game.Wait(2s);
    EXPECT_EQ(Engine::Time::Now(), frameTime);
    EXPECT_EQ(game.TextOf("SampleVideo/Countdown"), "3");
    game.Tap("SampleVideo/Close");
    game.Wait(500ms);

    startVideo();
    game.Away(1min);
    game.Wait(5s);
    EXPECT_THAT(rewards, testing::ElementsAre(false, true));
    EXPECT_FALSE(game.IsActive("SampleVideo"));
}

}  // namespace
}  // namespace Testing
