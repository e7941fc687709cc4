/*
 * Checks how the ad test options are stored and how they narrow an ad configuration down to the
 * chosen networks.
 */
#include "debug/ads/TestAds.h"
#include "debug/ads/TestDemoDebugOptionManager.h"
#include "engine/fields/Json.h"
#include "support/engine/EngineTest.h"

namespace VoskUnityAdsDemo {
namespace {

using AdTestOptions = Testing::EngineTest;

TestDemoDebugOptionManager& Options() {
    return TestDemoDebugOptionManager::Instance();
}

TEST_F(AdTestOptions, AreStoredInTheOrderChosenAndUnreadableOnesCountAsNone) {
    preferences.SetString("unity_ad_test_available_types", "VIDEO,banner");
    // The stored names are read regardless of case, so the first toggle removes VIDEO and the
    // second appends video behind banner.
    Options().toggleAdsFormat(AdFormat::video);
    Options().toggleAdsFormat(AdFormat::video);
    EXPECT_EQ(preferences.GetString("unity_ad_test_available_types"), "banner,video");

    // One unknown name voids the whole list, including the valid video before it.
    preferences.SetString("unity_ad_test_available_types", "video,hologram");
    RestartWorld();
    EXPECT_EQ(Options().availableTypesString(), "");
}

TEST_F(AdTestOptions, LeaveOnlyTheChosenNetworksInAConfiguration) {
    Options().togglePlatform(AdPlatform::fb_an);
    auto config = Engine::FromJson<VoskUnityAdsHelper::VoskTestAnalysisAdsConfig>(R"({
        "sdk_config": {"facebook": {}, "admob": {}},
        "placement_config": {"global": ["admob#a#1", "facebook#b#1", "facebook#community#1"]}})");
    // Choosing fb_an keeps facebook. The admob placement goes with its network, and the facebook
    // one marked community goes too.
    TestAds::filterVideoAdConfigBaseTestConfig(config);
    EXPECT_TRUE(config.sdk_config->facebook);
    EXPECT_FALSE(config.sdk_config->admob);
    EXPECT_THAT(config.placement_config.global, testing::ElementsAre("facebook#b#1"));
    EXPECT_THROW(TestAds::GetMonetizationAdsInitializationModel(AdFormat::video, "nowhere"), std::runtime_error);
}

}  // namespace
}  // namespace VoskUnityAdsDemo
