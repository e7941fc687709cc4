/*
 * Implements the shared fixture of the ad tests: it builds a configuration from short placement
 * strings, starts the ads with it, shows videos and clicks on objects. Each show adds "start",
 * "paid" or "unpaid" with the ad's id to heard, which tests compare as a whole.
 */
#include "ads/AdsTest.h"

#include <nlohmann/json.hpp>

#include "ads/config/VoskMonetizationAdsConfigConvert.h"
#include "backend/config/VoskConfigCache.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/fields/Json.h"

namespace Testing {

using namespace VoskUnityAdsHelper;

std::string AdsTest::ConfigOf(const Texts& placements, const std::string& sdkSettings) {
    Engine::JsonValue config;
    for (const std::string& placement : placements) {
        // "vungle#V" gives the key "vungle", so several placements of one network share a single
        // entry.
        Engine::JsonValue& sdk = config["sdk_config"][placement.substr(0, placement.find('#'))];
        sdk = Engine::ParseJson("{" + sdkSettings + "}");
        // Adds the default only if the given settings have no app_id of their own.
        sdk.emplace("app_id", "app");
    }
    config["placement_config"]["global"] = placements;
    return Engine::PrintJson(config);
}

MediationModel AdsTest::ModelOf(const Texts& placements, const std::string& sdkSettings) {
    return VoskMonetizationAdsConfigConvert::ToInitializationModel(
        Engine::FromJson<VoskTestAnalysisAdsConfig>(ConfigOf(placements, sdkSettings)));
}

void AdsTest::Start(const Texts& placements, const std::string& sdkSettings) {
    VoskClient::VoskConfigCache::Instance().setConfig(R"({"video_config":)" + ConfigOf(placements, sdkSettings) + "}");
    Ads().Initialize();
    WaitForLoads();
}

void AdsTest::ShowVideo(const std::string& place) {
    const auto start = [this](const std::string&, const std::string& id) { heard.push_back("start " + id); };
    const auto dismiss = [this](const std::string&, const std::string& id, bool hasReward) {
        // When the dismissal arrives the game must already run again, while the ad still counts as
        // showing.
        EXPECT_FALSE(GetWorld().IsPaused());
        EXPECT_TRUE(Ads().IsShowingAd());
        heard.push_back((hasReward ? "paid " : "unpaid ") + id);
    };
    Ads().ShowVideo(place, {start, dismiss});
}

AdsTest::Texts AdsTest::Watch() {
    heard.clear();
    ShowVideo();
    Wait(Simulated::AdSimulation::AdLength);
    WaitForLoads();
    // Hands over the entries and leaves heard empty for the next show.
    return std::exchange(heard, {});
}

AdsTest::Texts AdsTest::NewRequests() {
    Texts ids;
    // The position is kept between calls, so each request is returned once.
    for (; _seenRequests < Simulation().Requests().size(); ++_seenRequests) {
        ids.push_back(Simulation().Requests()[_seenRequests].id);
    }
    return ids;
}

void AdsTest::Click(std::string_view path) {
    Engine::Object* object = GetWorld().Find(path);
    // A failed assertion leaves only this function, and the calling test goes on.
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(Engine::EventSystem::Instance().SendClick(*object, {})) << path;
}

}  // namespace Testing
