/*
 * Taps through the opening story, the settings and the competition notice, and checks what a
 * player finds on coming back to them. The first two use restarts to tell what was saved from what
 * was merely on screen; the notice is opened again after its unlock flag is set.
 */
#include <fmt/core.h>

#include "backend/user/VoskUserInfoCache.h"
#include "support/game/Game.h"
#include "support/game/RemoteConfigWith.h"
#include "ui/dialog/DialogID.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;
using enum DialogID;
using testing::StartsWith;

TEST_F(Play, TheOpeningStoryIsToldUntilItsEndHasBeenSeen) {
    constexpr char Continue[] = "UIStoryDialog/Continue";
    constexpr char Hint[] = "UIStoryDialog/Content/Hint";
    Game game;
    game.Tap(Continue);
    // Leaving after one page does not count as having seen the story, so it begins again at its
    // first page.
    game.Restart();
    game.Wait(500ms);
    EXPECT_THAT(game.TextOf("UIStoryDialog/Content/Speech"), StartsWith("Selling lemonade"));

    // Three pages ask for a tap to continue; the fourth and last says "Start" and closes the
    // story.
    for (int page = 1; page < 4; ++page) {
        EXPECT_EQ(game.TextOf(Hint), "TAP TO CONTINUE");
        game.Tap(Continue);
    }
    EXPECT_EQ(game.TextOf(Hint), "Start");
    game.Tap(Continue);
    EXPECT_FALSE(game.IsOpen(DialogID_UIStoryDialog));
    game.Restart();
    EXPECT_FALSE(game.IsOpen(DialogID_UIStoryDialog));
}

TEST_F(Play, TheSoundAndMusicSwitchesAreKept) {
    Game game(SaveWith().TutorialsDone());
    game.Tap("HeadButton");
    game.Tap("UISettingDialog/Content/Music");
    EXPECT_EQ(game.TextOf("Content/UserId"), "User ID:" + VoskClient::VoskUserInfoCache::Instance().UserId());

    game.Restart();
    EXPECT_FALSE(Player().SettingSwicher.MusicOn());
    // Only Music was tapped, so Sound must have kept its value.
    EXPECT_TRUE(Player().SettingSwicher.SoundOn());
    game.Tap("HeadButton");
    EXPECT_TRUE(game.IsActive("Music/Off"));
    game.Tap("UISettingDialog/Content/Music");
    game.Tap("UISettingDialog/Content/Sound");
    game.Tap("UISettingDialog/Content/Close");
    EXPECT_TRUE(Player().SettingSwicher.MusicOn());
    EXPECT_FALSE(Player().SettingSwicher.SoundOn());
    EXPECT_FALSE(game.IsOpen(DialogID_UISettingDialog));
}

TEST_F(Play, TheCompetitionNoticeCountsDownOnceItIsUnlocked) {
    const auto start = (Platform::ManualClock::DefaultStart + 1h + 30s).time_since_epoch();
    // The doubled braces are fmt's escapes for single ones. Only the lone pair is filled, with the
    // end in milliseconds.
    const RemoteConfigWith notice(fmt::format(
        R"({{"misc_config": {{"leader_board_forenotice_config":
            {{"enable": true, "leader_board_forenotice_end_timestamp": {}}}}}}})",
        start / 1ms));
    Game game(SaveWith().TutorialsDone(), notice.Options());
    game.Tap("LeaderboardButton");
    game.Wait(500ms);
    EXPECT_TRUE(game.IsActive("UILearderboardProcastDialog/Content/Locked"));
    EXPECT_FALSE(game.IsActive("Content/CountDown"));
    game.Tap("UILearderboardProcastDialog/Content/Close");

    Player().FeatureSwitcher.IsLeaderboardUnlocked = true;
    game.Tap("LeaderboardButton");
    game.Wait(500ms);
    const std::string first = game.TextOf("Content/CountDown");
    // The notice ends 1h0m30s after the clock's start, and getting here takes a few seconds of
    // that.
    EXPECT_THAT(first, StartsWith("1h0m2"));
    game.Wait(1500ms);
    // Compared as text, which works while both have two-digit seconds: "1h0m25s" sorts before
    // "1h0m27s".
    EXPECT_LT(game.TextOf("Content/CountDown"), first);
    game.Tap("UILearderboardProcastDialog/Content/Confirm");
    EXPECT_FALSE(game.IsOpen(DialogID_UILearderboardProcastDialog));
}

}  // namespace
}  // namespace Testing
