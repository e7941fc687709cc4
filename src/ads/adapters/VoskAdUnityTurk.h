/*
 * Declares an adapter with two paths: full-screen ads follow content events from the SDK, while
 * banners are loaded by a routine and shown with callbacks of their own. The events identify
 * content by placement id, so they are matched to the configured ads.
 */
#pragma once

#include "ads/adapters/VoskZuDove.h"
#include "engine/routines/Routine.h"
#include "platform/sdk/ads/UnitySdk.h"

namespace VoskUnityAdsHelper {

/// The adapter of `unity`. The SDK fetches videos and interstitials by itself, so only banners are ever requested.
class VoskAdUnityTurk : public VoskZuDove {
public:
    VoskAdUnityTurk() : VoskZuDove(AdPlatform::unity) {}

private:
    bool Serves(AdFormat /*format*/) const override { return true; }
    void Init(AdFormat format, const SdkConfig& config) override;
    bool CanExplicitLoad(const AdItem& ad) const override;
    void Load(const AdItem& ad) override;
    bool CanShow(const AdItem& ad) override;
    void Show(const AdItem& ad) override;
    void DestroyBanner(const AdItem& ad) override;

    // Leaves out a banner with the same id, which has its own load callbacks.
    std::vector<AdItem> FullScreenAds(const std::string& id) const;
    void OnContentReady(const std::string& id, Platform::UnitySdk::ContentState state);
    void OnContentStateChanged(const std::string& id, Platform::UnitySdk::ContentState state);
    void OnFinished(const AdItem& ad, Platform::UnitySdk::ShowResult result);
    void ShowBanner(const AdItem& ad);
    Engine::Routine LoadBannerWhenInitFinish(AdItem ad);
};

}  // namespace VoskUnityAdsHelper
