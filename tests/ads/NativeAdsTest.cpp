/*
 * Checks that the native ad helper drops calls until a builder has supplied a manager, and passes
 * them on afterwards. The builder makes a recording manager, and the test reads the record once
 * both rounds of calls are over.
 */
#include <gmock/gmock.h>

#include "ads/native/VoskNativeAdHelper.h"
#include "support/engine/EngineTest.h"

namespace Testing {
namespace {

using namespace VoskUnityAdsHelper;

/// Writes each call that is about a place to `calls`.
struct RecordingManager : IVoskNativeAdsManager {
    // Static because the builder hands the manager over to the helper, which leaves the test
    // without a pointer to it.
    static inline std::vector<std::string> calls;

    void StartNativeAds(const std::vector<VoskUnityNativeAdsPlacementModel>&) override {}
    void ShowBannerAdAtPlace(const std::string& place) override { calls.push_back("+banner " + place); }
    void DismissBannerAdAtPlace(const std::string& place) override { calls.push_back("-banner " + place); }
    void ShowStandardBannerAds(const std::string& place) override { calls.push_back("+standard " + place); }
    void DismissStandardBannerAds(const std::string& place) override { calls.push_back("-standard " + place); }
    void ShowSoAds(const std::string& place) override { calls.push_back("+so " + place); }
    void ShowBigWinAds(const std::string&, const std::string&, Engine::Vec2, Engine::Vec2) override {}
    void ShowCardAd(const std::string&, Engine::Vec2) override {}
    void SetNativeAdsDidRegesterHandler(NativeAdsDidRegester) override {}
    void SetNativeAdsDidClickHandler(NativeAdsDidClick) override {}
    void SetNativeAdsDidCloseHandler(NativeAdsDidClose) override {}
};

struct RecordingBuilder : IVoskNativeAdsManagerBuilder {
    std::unique_ptr<IVoskNativeAdsManager> NativeAdManager() override { return std::make_unique<RecordingManager>(); }
};

using NativeAds = EngineTest;

TEST_F(NativeAds, DoNothingUntilABuilderSuppliesAManager) {
    auto& native = VoskNativeAdHelper::Instance();
    // Makes the same five calls in both rounds, so the rounds differ just in the place name and in
    // whether a manager exists.
    const auto callEachAt = [&native](const std::string& place) {
        native.ShowBannerAd(place);
        native.DismissBannerAd(place);
        native.ShowStandardBannerAds(place);
        native.DismissStandardBannerAds(place);
        native.ShowSoAd(place);
    };
    callEachAt("early");
    native.InitializeBuilder<RecordingBuilder>();
    callEachAt("shop");
    // The exact match shows that the "early" calls were dropped and not kept for later. The
    // exchange empties the shared record, so a repeated run starts with none.
    EXPECT_THAT(std::exchange(RecordingManager::calls, {}),
                testing::ElementsAre("+banner shop", "-banner shop", "+standard shop", "-standard shop", "+so shop"));
}

}  // namespace
}  // namespace Testing
