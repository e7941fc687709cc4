/*
 * Drives the whole game from its loading scene through sign-in, play, pauses, restarts and exits,
 * and checks what reaches the player, the screen and the save file. A test usually prepares the
 * save, the clock, the backend or an asset, then boots the game and steps frames by hand. Boot and
 * Quit stand for one launch, and files outlive Quit, so a second Boot in the same test meets what
 * the first left behind. A fatal stop during start-up surfaces as an exception from Boot, which
 * the tests of broken saves and tables match by its text.
 */
#include <filesystem>
#include <stdexcept>

#include "debug/DebugHelper.h"
#include "debug/DebugManager.h"
#include "economy/BusinessService.h"
#include "economy/business/Business.h"
#include "engine/fields/Json.h"
#include "foundation/records/UserData.h"
#include "foundation/save/CryptographyExtension.h"
#include "foundation/startup/GameManager.h"
#include "foundation/time/TimerService.h"
#include "platform/AppInfo.h"
#include "platform/Fatal.h"
#include "platform/storage/Files.h"
#include "simulated/backend/LocalBackend.h"
#include "support/game/GameCodeTest.h"
#include "support/game/SaveWith.h"

namespace Velmora {
namespace {

using namespace std::chrono_literals;
using CryptographyExtension::EncryptWithAES;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::SaveWith;
namespace Files = Platform::Files;

class MainLoop : public Testing::GameCodeTest {
protected:
    // The world ends here, while listener and heard still exist: members are destroyed only after
    // this body has run, and the handlers that Listen subscribes write to heard.
    ~MainLoop() override { EndWorld(); }

    static GameManager& Game() { return GameManager::Instance(); }

    void Boot() {
        GetWorld().LoadScene("LoadingScene");
        FinishLoading();
    }

    // Returns at once when nothing is loading. Otherwise it allows 600 frames, then throws the
    // game's own fatal message if there is one, so that a test can tell a deliberate stop from a
    // start that hangs.
    void FinishLoading() {
        for (int frame = 0; frame < 600 && Game().IsLoading(); ++frame) Step();
        if (Game().IsLoading()) throw std::runtime_error(Platform::Fatal::Take().value_or("the game is still loading"));
    }

    // The pause comes before the restart so that the game goes through its handling of a pause, as
    // well as of an exit, before the next Boot.
    void Quit() {
        GetWorld().SetPaused(true);
        RestartWorld();
    }

    // No frame runs between the pause and the resume, so the whole span is absence and none of it
    // is play. A negative span moves the clock back.
    void Away(TimeSpan span) {
        GetWorld().SetPaused(true);
        clock.Advance(span);
        GetWorld().SetPaused(false);
    }

    /// Notes each pause, resume and restart as a word.
    void Listen() {
        Game().onApplicationPause.Subscribe(listener, [this](bool on) { heard.push_back(on ? "pause" : "resume"); });
        Game().onRestart.Subscribe(listener, [this] { heard.push_back("restart"); });
    }

    // Reads the file rather than the live player, so the answer is what the next launch would
    // find. Settle comes first because saves are written in the background.
    int SavedCoins() {
        Settle();
        UserData saved;
        Engine::ReadJsonText(CryptographyExtension::DecryptWithAES(Files::Read(savePath)), Engine::Field(saved));
        return saved.Coins();
    }

    const std::string savePath = folder / "local_user_data";
    Engine::Tracked listener;
    std::vector<std::string> heard;
};

TEST_F(MainLoop, FromTheSignInToTheNewScreensTheFramesComeAtOnce) {
    GetWorld().LoadScene("LoadingScene");
    std::vector<bool> hurried;
    // The loop of FinishLoading, repeated here because the hurry has to be looked at after each
    // single frame.
    for (int frame = 0; frame < 600 && Game().IsLoading(); ++frame) {
        Step();
        hurried.push_back(GetWorld().TakeHurry());
    }
    ASSERT_FALSE(Game().IsLoading());
    EXPECT_FALSE(hurried.front());
    EXPECT_GE(std::ranges::count(hurried, true), 3);
    // A few frames after loading the game must have stopped asking for hurry, or it would go on at
    // that pace during play.
    Step(5);
    EXPECT_FALSE(GetWorld().TakeHurry());
}

TEST_F(MainLoop, TheStartingCashComesOnceAndEachLaunchIsRecorded) {
    const std::string firstVersion = appInfo.version;
    Boot();
    EXPECT_FALSE(GetWorld().IsSceneLoaded("LoadingScene"));
    EXPECT_FALSE(Game().AppLaunchInfo().IsUpgradeInstallationUser);
    EXPECT_EQ(Player().PermanentUserData.Cash().RevertToDouble(), 1);
    EXPECT_TRUE(Player().FeatureSwitcher.IsSpeedUpUnlocked());
    // With the single starting unit spent, a second grant at the next launch would show as 1
    // instead of zero.
    Player().SpendCash(BigNumber(1));
    Quit();

    // Changed between the two launches, so that the second one finds another version in the save
    // than the one now running.
    appInfo.version = "99.0";
    Boot();
    EXPECT_TRUE(Player().PermanentUserData.Cash().IsZero());
    EXPECT_EQ(Player().LaunchTimes(), 2);
    EXPECT_EQ(Player().AppVersion(), "99.0");
    EXPECT_TRUE(Game().AppLaunchInfo().IsUpgradeInstallationUser);
    EXPECT_EQ(Game().AppLaunchInfo().LastAppVersion, firstVersion);
}

TEST_F(MainLoop, AFailedLoginHoldsStartUpUntilARetrySucceeds) {
    auto& backend = Platform::Use<Simulated::LocalBackend>();
    // Down before the scene loads, so that the very first login fails.
    backend.SetDown(true);
    GetWorld().LoadScene("LoadingScene");
    Game().onLoginResponse.Subscribe(listener, [this](bool ok) { heard.push_back(ok ? "signed in" : "failed"); });
    Wait(5s);
    EXPECT_FALSE(Game().IsInitialized());

    backend.SetDown(false);
    // The game does not leave the failed state by itself here: the test asks for the second login,
    // and loading then runs on to its end.
    Game().Login();
    FinishLoading();
    EXPECT_THAT(heard, ElementsAre("failed", "signed in"));
}

TEST_F(MainLoop, EachUnreadableSaveIsKeptAndANewGameStarts) {
    ExpectLog("The save cannot be read");
    SaveWith().Diamonds(7).WriteTo(folder.Path());
    const std::string whole = Files::Read(savePath);
    std::string noise;
    while (noise.size() < 4096) noise += static_cast<char>(random.Next());

    // Each entry fails at a different depth. The first loses four characters, so its cipher text
    // no longer fills whole blocks. Next come an empty file, raw noise, noise that decrypts but is
    // no JSON, JSON that is no object, and nesting 100,000 levels deep. The last three are
    // well-formed objects with a text for a number, a unit at the top of the int range and a word
    // for a date.
    const std::vector<std::string> saves = {
        whole.substr(0, whole.size() - 4),
        "",
        noise,
        EncryptWithAES(noise),
        EncryptWithAES("null"),
        EncryptWithAES(std::string(100'000, '[')),
        EncryptWithAES(R"({"Coins": "7"})"),
        EncryptWithAES(R"({"PermanentUserData": {"Cash": {"number": 1, "units": 2147483647}}})"),
        EncryptWithAES(R"({"PermanentUserData": {"SpeedUpEndTime": "soon"}})"),
    };
    for (const std::string& save : saves) {
        folder.Write("local_user_data", save);
        Boot();
        // A cash of 1 is the starting grant, which shows that a new game began.
        EXPECT_EQ(Player().PermanentUserData.Cash().RevertToDouble(), 1);
        Quit();
    }
    for (std::size_t index = 0; index < saves.size(); ++index) {
        // The first copy has no number and the second ends in .2, so the nine saves end in
        // .unreadable, .unreadable.2 and on to .unreadable.9, and none overwrites another.
        const std::string number = index == 0 ? "" : "." + std::to_string(index + 1);
        EXPECT_EQ(Files::Read(savePath + ".unreadable" + number), saves[index]);
    }
}

TEST_F(MainLoop, ASaveThatCanBeNeitherReadNorMovedStopsTheGame) {
    // A link to itself on the way to the save defeats every user, where permissions would not stop root.
    std::filesystem::create_symlink("loop", folder / "loop");
    appInfo.dataFolder = folder / "loop";
    EXPECT_THAT([this] { Boot(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("neither read")));
}

TEST_F(MainLoop, ABadTableStopsTheGameAndLeavesTheSaveAlone) {
    // An unreadable save would be moved aside if start-up got as far as reading it, so finding it
    // in place proves that the tables are checked first.
    folder.Write("local_user_data", "not even readable");
    WriteAsset("CSV/0/GildConfig.csv", "level\nnotes\nfirst");
    EXPECT_THAT([this] { Boot(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("CSV/0/GildConfig, line 3, column \"level\"")));
    Quit();
    EXPECT_EQ(Files::Read(savePath), "not even readable");
}

TEST_F(MainLoop, AChangeIsSavedWithinThreeSecondsAndAFailedWriteIsRetried) {
    ExpectLog("disk full");
    Boot();
    Player().AddCoins(1);
    Wait(3.1);
    EXPECT_EQ(SavedCoins(), 1);

    bool confirmed = false;
    {
        // Writes fail only while this monitor lives; the end of the block brings the disk back.
        Platform::Provided<Files::Monitor> monitor;
        monitor.beforeStep = [this](Files::Step, const std::string& path) {
            if (path == savePath) throw std::runtime_error("disk full");
        };
        Player().AddCoins(1);
        // The callback must wait for a write that succeeds, so it stays silent through the failure
        // and runs after the retry below.
        Game().SaveUserDataThen([&confirmed] { confirmed = true; });
        Wait(3.1);
        EXPECT_EQ(SavedCoins(), 1);
        EXPECT_FALSE(confirmed);
    }
    // Nothing changes the player here, so the second coin can reach the file only by the game's
    // own retry.
    Wait(3.1);
    EXPECT_EQ(SavedCoins(), 2);
    EXPECT_TRUE(confirmed);
}

TEST_F(MainLoop, ASaveThatFailedOnThePauseIsTriedAgainOnExit) {
    ExpectLog("disk full");
    Boot();
    Player().AddCoins(5);
    {
        Platform::Provided<Files::Monitor> monitor;
        monitor.beforeStep = [this](Files::Step, const std::string& path) {
            if (path == savePath) throw std::runtime_error("disk full");
        };
        GetWorld().SetPaused(true);
        // Settling inside the block makes the write of the pause meet the failing disk; after the
        // block it might succeed.
        Settle();
    }
    // No time passes before the restart, so the exit itself has to write the five coins.
    RestartWorld();
    EXPECT_EQ(SavedCoins(), 5);
}

TEST_F(MainLoop, EveryLongAbsenceRestartsAndNoAbsenceIsPlayTime) {
    SaveWith().TutorialsDone().WriteTo(folder.Path());
    Boot();
    Listen();
    // 23 hours is short enough to resume. 25 hours comes twice, to show that a restarted game can
    // restart again, and a clock set back by ten minutes restarts it too.
    for (const TimeSpan span : {TimeSpan(23h), TimeSpan(25h), TimeSpan(25h), TimeSpan(-10min)}) {
        // One minute of play before each of the four absences makes the four minutes expected
        // below; counted absences would add whole days.
        clock.Advance(1min);
        Step(2);
        Away(span);
        EXPECT_EQ(GetWorld().IsSceneLoaded("LoadingScene"), span != 23h);
        FinishLoading();
        Step();
    }
    // A restart takes the place of the resume, so no absence is followed by both.
    EXPECT_THAT(heard, ElementsAre("pause", "resume", "pause", "restart", "pause", "restart", "pause", "restart"));
    EXPECT_EQ(Game().GamePlayTimeInMinutes(), 4);
    // The same manager has to live through the three restarts, with no second one left behind,
    // even inactive.
    EXPECT_EQ(GetWorld().Root().GetComponentsInChildren<GameManager>(Engine::Search::IncludeInactive).size(), 1u);
}

TEST_F(MainLoop, EachAbsenceOfOverADayIsPaidOnceAndProductionGoesOn) {
    SaveWith().AutoBusiness(1, 10).TutorialsDone().WriteTo(folder.Path());
    Boot();
    const double perSecond = BusinessService::Instance().FindBusinessById(1)->PerSecRevenueAnyTime().RevertToDouble();
    // Cash divided by the rate gives seconds of production, which can be compared with the clock
    // directly.
    const auto secondsEarned = [&] { return Player().PermanentUserData.Cash().RevertToDouble() / perSecond; };

    for (int absence = 0; absence < 2; ++absence) {
        const double before = secondsEarned();
        Away(25h);
        FinishLoading();
        const double back = secondsEarned();
        // 25 hours are 90,000 seconds. Pay given twice would be 90,000 too many, far outside the
        // margin of 5.
        EXPECT_NEAR(back - before, 25 * 3600, 5);
        Wait(10s);
        EXPECT_NEAR(secondsEarned() - back, 10, 3);
    }
}

TEST_F(MainLoop, APauseDuringARestartKeepsTheFirstAbsenceToBePaid) {
    Boot();
    Listen();
    // Taken before the first absence. The second pause falls into the restart and must not replace
    // this time, or the 25 hours would go unpaid.
    const DateTime left = TimerService::Instance().UtcNow();
    Away(25h);
    Step();
    Away(1h);
    EXPECT_EQ(Player().PermanentUserData.LastActiveInfo.LastActiveTime(), left);
    FinishLoading();
    EXPECT_THAT(heard, ElementsAre("pause", "restart"));
}

TEST_F(MainLoop, AnAbsenceIsPaidAtTheNextStartWhenItsRestartCouldNotLogIn) {
    SaveWith().AutoBusiness(1, 10).TutorialsDone().WriteTo(folder.Path());
    Boot();
    const double perSecond = BusinessService::Instance().GetLogicPerSecondRevenue().RevertToDouble();
    auto& backend = Platform::Use<Simulated::LocalBackend>();
    backend.SetDown(true);
    Away(25h);
    Wait(4s);
    ASSERT_TRUE(Game().IsLoading());
    Quit();

    backend.SetDown(false);
    Boot();
    // The four seconds of failed login count as absence too: 90,000 + 4. The pause in Quit
    // therefore must not have moved the time of leaving.
    EXPECT_NEAR(Player().PermanentUserData.Cash().RevertToDouble() / perSecond, 25 * 3600 + 4, 3);
}

TEST_F(MainLoop, TheDebugSceneIsLoadedOnceAndOnlyByALoginInDebugMode) {
    WriteAsset("Scenes/DebugScene.xml", "<Scene/>");
    Boot();
    const std::size_t scenes = GetWorld().Root().ChildCount();
    // A successful login with debug mode off, then a failed one with it on: neither is enough
    // alone.
    Game().onLoginResponse.Raise(true);
    DebugManager::Instance().SetIsDebug(true);
    Game().onLoginResponse.Raise(false);
    EXPECT_FALSE(GetWorld().IsSceneLoaded(DebugHelper::DEBUG_SCENE_NAME));

    Game().onLoginResponse.Raise(true);
    Game().onLoginResponse.Raise(true);
    EXPECT_TRUE(GetWorld().IsSceneLoaded(DebugHelper::DEBUG_SCENE_NAME));
    // Two successful logins add a single scene to the root.
    EXPECT_EQ(GetWorld().Root().ChildCount(), scenes + 1);
}

}  // namespace
}  // namespace Velmora
