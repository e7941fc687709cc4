/*
 * Checks that the debug switches are saved as a JSON list in the preferences, and how duplicate,
 * unreadable and missing entries are read.
 */
#include "debug/DebugConfigList.h"
#include "debug/DebugManager.h"
#include "engine/fields/Json.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using DebugSwitches = Testing::EngineTest;

TEST_F(DebugSwitches, AreStoredAtOnceButCountOnlyUnderTheMasterSwitch) {
    // The switch is saved but reads as off until IsDebug is on as well, here even after a restart.
    DebugManager::Instance().SetIsLogEvent(true);
    EXPECT_FALSE(DebugManager::Instance().IsLogEvent());
    preferences.Flush();
    EXPECT_EQ(Platform::Preferences(folder / Platform::Preferences::FileName).GetString("key_debug_save_model"),
              R"([{"description":null,"debugName":2,"isDebug":true}])");

    RestartWorld();
    DebugManager::Instance().SetIsDebug(true);
    EXPECT_TRUE(DebugManager::Instance().IsLogEvent());
    EXPECT_FALSE(DebugManager::Instance().IsDevServer());
}

TEST_F(DebugSwitches, TheFirstEntryOfANameCounts) {
    preferences.SetString("key_debug_save_model", R"([{"debugName":0,"isDebug":true},{"debugName":0,"isDebug":true}])");
    EXPECT_TRUE(DebugManager::Instance().IsDebug());
    // Switching off changes the first entry while the second still says true, so the result shows
    // that the first decides.
    DebugManager::Instance().SetIsDebug(false);
    EXPECT_FALSE(DebugManager::Instance().IsDebug());
}

TEST_F(DebugSwitches, UnreadableOnesCountAsNone) {
    ExpectLog("debug switches cannot be read");
    // The stray 7 spoils the whole list, so the valid entry before it does not count either.
    preferences.SetString("key_debug_save_model", R"([{"debugName":0,"isDebug":true},7])");
    EXPECT_FALSE(DebugManager::Instance().IsDebug());
}

TEST_F(DebugSwitches, AListForEditingAlwaysHoldsTheFourInOrder) {
    // A single entry named 3 goes in, yet four come out, named by their position.
    const auto list = Engine::FromJson<DebugConfigList>(R"({"DebugConfig":[{"debugName":3,"isDebug":true}]})");
    ASSERT_EQ(list.DebugConfig.size(), 4u);
    EXPECT_EQ(list.DebugConfig[0].debugName, DebugName::IsDebug);
    EXPECT_TRUE(list.DebugConfig[0].isDebug);
    EXPECT_EQ(list.DebugConfig[1].description, "测试服务器开关");
    EXPECT_EQ(list.DebugConfig[3].debugName, DebugName::LocalTime);
}

}  // namespace
}  // namespace Velmora
