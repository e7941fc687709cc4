/*
 * Checks what leaves the game during a session: which events reach the simulated backend, that
 * they survive a collector that is down, and that the log shows no key. Events are read from the
 * backend's side, so one that was raised but never delivered does not count.
 */
#include "ads/AdsMediationService.h"
#include "foundation/startup/GameManager.h"
#include "simulated/backend/LocalBackend.h"
#include "support/game/Game.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;
using testing::Contains;

/// Each as "stream/name".
std::vector<std::string> CollectedEvents() {
    std::vector<std::string> names;
    for (const auto& event : Platform::Use<Simulated::LocalBackend>().RecentEvents()) {
        names.push_back(event.stream + "/" + event.name);
    }
    return names;
}

TEST_F(Play, ASessionWithAVideoReachesAllThreeStreams) {
    Game game(SaveWith().AutoBusiness(1, 10).FeaturesUnlocked().TutorialsDone());
    AdsMediationService& ads = AdsMediationService::Instance();
    // Without a video in stock, Watch would not start one at once, and the wait for its end below
    // would return immediately.
    game.WaitUntil("a video", [&] { return ads.CanShowVideoAd("Test"); });
    game.Tap("InstantCashButton");
    game.Tap("UIAdBonusDialog/Content/Watch");
    game.WaitUntil("the video's end", [&] { return !ads.IsShowingAd(); });
    // A short absence and two steps give events still held by the game a chance to go out.
    game.Away(1s);
    game.Step(2);

    for (const char* event : {"liquidate/first_launch", "liquidate/video_imp", "behavior/app_launch",
                              "behavior/complete_video", "ad/launch", "ad/fill", "ad/close"}) {
        EXPECT_THAT(CollectedEvents(), Contains(event));
    }
}

TEST_F(Play, EventsOfASessionClosedWhileTheCollectorIsDownArriveInTheNext) {
    Game game(SaveWith().AutoBusiness(1, 10).FeaturesUnlocked().TutorialsDone());
    Platform::Use<Simulated::LocalBackend>().SetDown(true);
    game.Tap("ShopButton");
    game.Restart();
    // Exactly once: the event may be neither lost nor sent again.
    EXPECT_THAT(CollectedEvents(), Contains("behavior/open_shop").Times(1));
}

TEST_F(Play, TheFullestLogOfAStartHoldsNoKey) {
    Playtest::Driver driver;
    // The subscription is kept in a variable so that it lasts through the wait.
    const auto keepLogging = GameManager::Instance().onLoginResponse.Subscribe(
        [](bool) { Platform::Log::SetFilter(Platform::Log::Level::Info); });
    driver.Wait(3s);
    // On an empty log the checks below would pass without proving anything.
    ASSERT_TRUE(Logged("Request Succeed") && Logged("Available items"));

    for (const char* key : {"save.key", "events.key", "backend.purchase_prefix", "analytics.app_key",
                            "attribution.developer_key", "crash_reports.app_id"}) {
        // A failure prints the name of the setting, not its value.
        EXPECT_FALSE(Logged(Platform::Use<Platform::Settings>().Text(key))) << key;
    }
    for (const char* network : {"admob", "facebook", "applovin", "ironsource", "vungle", "unity"}) {
        EXPECT_FALSE(Logged(std::string("sample-") + network + "-app")) << network;
    }
}

}  // namespace
}  // namespace Testing
