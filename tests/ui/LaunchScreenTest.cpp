/*
 * Starts the game against a local backend that can be switched off, and follows the launch screen
 * from the error toast to the running game. Loading resumes when the retry button is tapped, so
 * each test brings the backend back first and taps afterwards.
 */
#include "engine/scene/World.h"
#include "foundation/startup/GameManager.h"
#include "simulated/backend/LocalBackend.h"
#include "support/game/Game.h"
#include "ui/dialog/UIManager.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;

constexpr std::string_view Retry = "ErrorToast/Content/Confirm";

void SetBackendDown(bool down) {
    Platform::Use<Simulated::LocalBackend>().SetDown(down);
}

// A toast that does not exist yet reads as not shown, so this can be polled from the first frame
// of loading.
bool IsToastShown() {
    const Engine::Object* toast = Engine::World::Current().Find("LoadingCanvas/LaunchDialog/ErrorToast");
    return toast && toast->ActiveInHierarchy();
}

TEST_F(Play, TheLaunchScreenOffersToTryAgainUntilTheBackendIsBack) {
    AllowLog("503");
    Playtest::Driver game;
    SetBackendDown(true);
    game.Wait(1s);
    EXPECT_TRUE(IsToastShown());

    // Trying again while the backend is still down has to bring the toast back.
    game.Tap(Retry);
    game.Wait(1s);
    EXPECT_TRUE(IsToastShown());

    SetBackendDown(false);
    game.Wait(1s);
    // The backend's return alone changes nothing, as loading waits for the tap.
    EXPECT_TRUE(GameManager::Instance().IsLoading());

    game.Tap(Retry);
    game.Wait(1s);
    EXPECT_FALSE(GameManager::Instance().IsLoading());
    EXPECT_FALSE(Engine::World::Current().IsSceneLoaded("LoadingScene"));
    EXPECT_NE(UIManager::Existing(), nullptr);
}

TEST_F(Play, ARestartAfterALongAbsenceShowsTheSameToast) {
    AllowLog("503");
    Game game(SaveWith().TutorialsDone());
    SetBackendDown(true);
    // After this absence the running game loads again and meets the missing backend, this time
    // with a dialog manager and a save already in use.
    game.Driver::Away(25h);
    game.WaitUntil("the toast", IsToastShown);
    EXPECT_EQ(game.TextOf("ErrorToast/Content/Title"), "NO CONNECTION");

    SetBackendDown(false);
    game.Tap(Retry);
    game.WaitUntil("the game", [] { return !GameManager::Instance().IsLoading(); });
}

}  // namespace
}  // namespace Testing
