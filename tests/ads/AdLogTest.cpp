/*
 * Tests the debug log of ad events, first through the log manager's own calls and then through the
 * view that displays it. The first test feeds events in by hand and compares the formatted lines
 * under several filters. The second lets simulated ads produce the events and reads the text that
 * the view shows after each button.
 */
#include "ads/AdsTest.h"
#include "ads/log/DebugEventLogController.h"
#include "ads/log/DebugEventLogManager.h"
#include "ads/log/VoskAdDebug.h"
#include "engine/text/Text.h"

namespace Testing {
namespace {

using namespace VoskUnityAdsHelper;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using AdLog = AdsTest;

DebugEventLogManager& Log() {
    return DebugEventLogManager::Instance();
}

TEST_F(AdLog, RecordsOnlyOnceSwitchedOnAndFiltersByStageAndNetwork) {
    const AdItem admob{AdFormat::video, AdPlatform::admob, "123"};
    Log().DidRequest(admob);
    // The request above came before logging was switched on, so only the catch-all entry is
    // listed.
    EXPECT_THAT(Log().GetStatusList(), ElementsAre("all"));

    Log().EnableDebugLog();
    // The switch has to outlast a restart, since nothing turns it on again below.
    RestartWorld();
    Log().DidResponse(admob, "no fill");
    Log().DidClose({AdFormat::video, AdPlatform::vungle, "V"}, true);
    VoskAdDebug::LogVideoManager("a note");

    const std::string failed = "<color=Red>2027-01-04 09:00:00:000: video: LoadFailed, admob, 123\nno fill</color>\n\n";
    const std::string closed = "<color=White>2027-01-04 09:00:00:000: video: Close, vungle, V reward:True</color>\n\n";
    // Lines keep the order of the events. The debug note is absent although both filters say
    // "all".
    EXPECT_EQ(Log().GetLogs(AdFormat::video, "all", "all"), failed + closed);
    EXPECT_EQ(Log().GetLogs(AdFormat::video, "Close", "all"), closed);
    EXPECT_EQ(Log().GetLogs(AdFormat::video, "all", "admob"), failed);
    EXPECT_EQ(Log().GetLogs(AdFormat::video, "Close", "admob"), "");
    EXPECT_EQ(Log().GetLogs(AdFormat::banner, "all", "all"), "");
    // The note names no network, yet it appears under the admob filter once its own stage is
    // chosen.
    EXPECT_THAT(Log().GetLogs(AdFormat::video, "DEBUG", "admob"), HasSubstr("VideoManager】: a note"));
    EXPECT_THAT(Log().GetStatusList(), ElementsAre("all", "LoadFailed", "Close", "DEBUG"));
}

TEST_F(AdLog, TheViewFiltersClearsAndShowsTheConfigurationWithoutItsKeys) {
    Log().EnableDebugLog();
    Start({"admob#A", "vungle#V"}, R"("api_key": "hush")");
    DebugEventLogController::ShowDebugView();
    Step();
    const auto after = [this](const std::string& button) {
        Click("DebugEventLogView/" + button);
        return GetWorld().Find("DebugEventLogView/Lines")->GetComponentInChildren<Engine::Text>()->GetText();
    };

    // Opens the list of networks, so that an entry in it can be clicked.
    Click("DebugEventLogView/Platform/Button");
    EXPECT_THAT(after("Platform/List/vungle"), AllOf(HasSubstr("LoadOK, vungle"), Not(HasSubstr("admob"))));
    EXPECT_THAT(after("Log"), HasSubstr("LoadOK, admob"));
    // The placement must be visible, but not the value of the key passed to Start.
    EXPECT_THAT(after("Config"), AllOf(HasSubstr("\"placementId\": \"V\""), Not(HasSubstr("hush"))));
    EXPECT_EQ(after("Clear"), "");
    Click("DebugEventLogView/Close");
    EXPECT_EQ(GetWorld().Find("DebugEventLogView"), nullptr);
}

}  // namespace
}  // namespace Testing
