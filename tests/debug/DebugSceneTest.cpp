/*
 * Plays the debug console and the ad test scene as a user would, through taps and typed lines. The
 * fixture starts a game in debug mode; OpenConsole has to come first, then Enter runs a line and
 * Answer reads the row that it added. Effects are checked in the saved player data, the debug
 * switches, the log and the ad windows.
 */
#include <fmt/core.h>

#include "ads/log/DebugEventLogManager.h"
#include "backend/user/VoskUserInfoCache.h"
#include "debug/DebugManager.h"
#include "debug/console/GMMoudle.h"
#include "engine/canvas/input/InputField.h"
#include "engine/scene/World.h"
#include "support/game/Game.h"
#include "support/game/RemoteConfigWith.h"
#include "ui/dialog/DialogID.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;
using testing::HasSubstr;
using testing::StartsWith;
using VoskUnityAdsHelper::AdFormat;

/// A game in debug mode, with the questions switched off.
class DebugScene : public StrictTest {
protected:
    // The console must still be closed before each of the eleven taps, so one that opens too early
    // fails as well.
    void OpenConsole() {
        for (int tap = 0; tap < 11; ++tap) {
            EXPECT_FALSE(game.IsActive("Console"));
            game.TapAt("GMButton");
        }
        game.Step();
    }

    void Enter(std::string line) {
        game.Tap("Console/Input");
        game.Type(std::move(line));
        game.Tap("Console/Run");
    }

    /// Enters the line and gives the newest row's text.
    std::string Answer(std::string line) {
        // Rows are appended, so the row count taken after the command is the number of the newest
        // one.
        Enter(std::move(line));
        return game.TextOf(RowPath(RowCount()));
    }

    static Engine::Object& InConsole(std::string_view path) {
        return *Engine::World::Current().Find(fmt::format("DebugCanvas/Console/{}", path));
    }
    static size_t RowCount() { return InConsole("Rows/Viewport/Content").ChildCount(); }
    // The first of several objects with the same name is found without an index, later ones with
    // theirs, counted from 1.
    static std::string RowPath(size_t number) {
        return number == 1 ? "Content/Row(Clone)" : fmt::format("Content/Row(Clone)[{}]", number);
    }
    static Engine::InputField& Input() { return InConsole("Input").RequireComponent<Engine::InputField>(); }
    static UserVariedData& Saved() { return Player().CurrentUserVariedData(); }

    // Declared before the game, which is built from its options.
    const RemoteConfigWith config{R"({"misc_config": {"dev_config": {"enable_debug_scene": true}},
                                      "bonus_config": {"question": {"enable": false}}})"};
    Game game{SaveWith().Diamonds(0).TutorialsDone(), config.Options()};
};

TEST_F(Play, WithoutDebugModeThereIsNoConsole) {
    Game game(SaveWith().TutorialsDone());
    EXPECT_FALSE(Engine::World::Current().IsSceneLoaded("DebugScene"));
    EXPECT_FALSE(game.IsActive("GMButton"));
}

TEST_F(DebugScene, ElevenTapsOpenTheConsoleWhoseCommandsGiveMoney) {
    OpenConsole();
    EXPECT_EQ(game.TextOf(RowPath(1)),
              "状态列表：\n是否测试服:False\n是否关闭服务端时间同步:False\n是否开启打点:False\n付费Bonus:x0");
    EXPECT_THAT(Answer("help"), StartsWith("命令列表"));

    // The second figure of an amount is a power of a thousand, so "5 1" is 5,000; left out or
    // unreadable it counts as 0. Figures that are not finite are refused, as are broken coins, and
    // a double space makes an empty word that spoils the line.
    const std::pair<const char*, const char*> answers[] = {
        {"zeromoney", "zero money"},
        {"ADD Cash 5 1", "添加金钱： 5,000"},
        {"add cash 20", "添加金钱： 20"},
        {"money 3 x", "添加金钱： 3.000"},
        {"money nan 0", "添加金钱参数格式错误"},
        {"angel 1e999 0", "添加天使参数格式错误"},
        {"angel 2 1", "添加天使： 2,000"},
        {"add  cash 1", "添加物品参数格式错误"},
        {"coin 1.5", "添加钻石参数格式错误"},
        {"add diamond 2", "添加钻石： 2.000"},
        {"gild 4", "gild"},
        {"coin 5", "添加钻石： 5.000"},
    };
    for (const auto& [line, answer] : answers) EXPECT_EQ(Answer(line), answer);
    // Runs the last line, "coin 5", once more. The sums are then 5000 + 20 + 3 = 5023 cash and 2 +
    // 5 + 5 = 12 coins; the refused lines added nothing.
    game.Tap(RowPath(RowCount()) + "/Again");
    EXPECT_DOUBLE_EQ(Saved().Cash().RevertToDouble(), 5023);
    EXPECT_DOUBLE_EQ(Saved().AlreadyGotAngelAmount().RevertToDouble(), 2000);
    EXPECT_EQ(Saved().GoldTickets(), 4);
    EXPECT_EQ(Player().Coins(), 12);
    Enter("zeromoney");
    EXPECT_TRUE(Saved().Cash().IsZero());

    // Opening takes eleven taps, closing a single one.
    game.Tap("GMButton");
    EXPECT_FALSE(game.IsActive("Console"));
}

TEST_F(DebugScene, ALineThatCannotRunAddsNoRow) {
    OpenConsole();
    Enter("dance");
    EXPECT_TRUE(Logged("GMCommand: Command Not Found!"));
    // An unknown command clears the input, whereas the known ones below, given missing or bad
    // arguments, leave the line there to be corrected.
    EXPECT_EQ(Input().GetText(), "");

    for (const char* line : {"add", "add cash", "add coin", "angel 1", "money", "coin", "question", "question -1",
                             "question 999", "dev", "dev x", "log", "localtime", "gild"}) {
        ExpectLog(fmt::format("\"{}\" was abandoned", line));
        Input().SetText(line);
        game.TapAt("Console/Run");
        EXPECT_EQ(Input().GetText(), line);
    }
    // The row left is the status list that the console opens with.
    EXPECT_EQ(RowCount(), 1);
}

TEST_F(DebugScene, TheWildestAmountsLeaveASaveThatLoads) {
    // Large, negative and tiny amounts go straight to the command module, without the console,
    // with two steps of the game after each.
    for (const char* line : {"money 1 -1e99", "money -5 0", "money 1e308 1e99", "angel 1e308 1e99", "coin 2147483647",
                             "coin 2147483647", "gild -2147483648", "gild -2147483648"}) {
        GMMoudle::Instance().Call(line);
        game.Step(2);
    }
    game.Restart();
    // Twice 2147483647 coins stop at the largest int instead of wrapping round, and that figure
    // survives saving and loading.
    EXPECT_EQ(Player().Coins(), std::numeric_limits<int>::max());
}

TEST_F(DebugScene, TheSwitchesAndTheLogViewer) {
    const DebugManager& switches = DebugManager::Instance();
    OpenConsole();
    EXPECT_EQ(Answer("localtime 1"), "使用本地时间，不与服务端同步");
    EXPECT_TRUE(switches.IsLocalTime());
    EXPECT_EQ(Answer("localtime 0"), "同步服务端时间策略开启");

    EXPECT_EQ(Answer("dev 1"), "目前服务器状态： 测试服");
    // Changing the server signs the player in anew, so the user id has to come back before the
    // next switch.
    game.WaitUntil("a new sign-in", [] { return !VoskClient::VoskUserInfoCache::Instance().UserId().empty(); });
    EXPECT_TRUE(switches.IsDevServer());
    EXPECT_EQ(Answer("dev 0"), "目前服务器状态： 正式服");

    EXPECT_EQ(Answer("log clear"), "打点模式已关闭。");
    // Both lines open the log window, which needs a step before its text can be read.
    for (const char* line : {"log 1", "console"}) {
        Enter(line);
        game.Step();
        EXPECT_THAT(game.TextOf("Window/Lines"), HasSubstr("GMCommand: "));
        game.Tap("Window/Clear");
        game.Tap("Window/Close");
    }
    // "log clear" had switched event logging off, and "log 1" switched it on again.
    EXPECT_TRUE(switches.IsLogEvent());
}

TEST_F(DebugScene, AQuestionCanBeReadAndAnsweredWhileQuestionsAreOff) {
    OpenConsole();
    // The fixture's config disables questions, so the dialog can come from the command alone; the
    // wait lets it open before its text is read.
    Enter("question 1");
    game.Wait(500ms);
    EXPECT_THAT(game.TextOf("UIRandomEventDialog/Content/Story"), HasSubstr("break room. + Fastest"));
    game.Tap("Choice/A");
    game.Tap("Outcome/Claim");
    EXPECT_FALSE(game.IsOpen(DialogID::DialogID_UIRandomEventDialog));
}

TEST_F(DebugScene, TheAdTestStartsShowsAndLogsEachFormat) {
    OpenConsole();
    game.Tap("Console/AdTest");
    for (const char* choice :
         {"Platforms/admob", "Platforms/fb_an", "Types/video", "Types/interstitials", "Types/banner"}) {
        game.Tap(choice);
    }
    EXPECT_EQ(game.TextOf("PlatformStatus"), "Platforms: admob,fb_an");
    EXPECT_EQ(game.TextOf("InterstitialState"), "False");
    game.Tap("Actions/Init");
    // Ads load after Init, so the test waits for the state to change from False.
    game.WaitUntil("an interstitial", [&] { return game.TextOf("InterstitialState") == "True"; });
    EXPECT_TRUE(Logged("------> video init time : "));
    // The configuration is logged with its key masked, and the key itself must not turn up
    // anywhere in the log.
    EXPECT_TRUE(Logged(R"("api_key":"********")"));
    EXPECT_FALSE(Logged("sample-admob-key"));

    for (const auto& [button, ad] :
         {std::pair("PlayVideo", "SampleVideo"), {"PlayInterstitial", "SampleInterstitial"}}) {
        game.Tap(button);
        game.Tap(fmt::format("{}/Close", ad));
        game.Wait(300ms);
    }
    game.Tap("PlayBanner");
    game.WaitUntil("a banner", [&] { return game.IsActive("SampleBanner"); });
    game.Tap("DestroyBanner");
    // Once destroyed, the banner does not come back when it is played again; two seconds leave
    // time for a late one to show.
    game.Tap("PlayBanner");
    game.Wait(2s);
    EXPECT_FALSE(game.IsActive("SampleBanner"));

    // An impression must have been logged for each format, across all of the filters.
    for (const AdFormat format : {AdFormat::video, AdFormat::interstitials, AdFormat::banner}) {
        EXPECT_THAT(VoskUnityAdsHelper::DebugEventLogManager::Instance().GetLogs(format, "all", "all"),
                    HasSubstr("Impression"));
    }
    game.Tap("ShowLog");
    game.Step();
    game.Tap("DebugEventLogView/Close");

    // The mediation reports on after the scene has gone.
    game.Tap("Actions/Init");
    game.Tap("PlayVideo");
    // The scene goes while its video is still open, so closing the video sends callbacks to
    // objects that no longer exist. The wait lets late reports arrive, and opening the scene once
    // more shows that it still works.
    Engine::World::Current().UnloadScene("AdTestScene");
    game.Tap("SampleVideo/Close");
    game.Wait(2500ms);
    game.Tap("Console/AdTest");
    game.Tap("TestAds/Header/Close");
    game.Step();
    EXPECT_FALSE(game.IsActive("TestAds"));
}

}  // namespace
}  // namespace Testing
