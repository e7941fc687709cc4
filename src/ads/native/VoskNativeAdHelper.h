/*
 * Gives the game one shared access point to native ads and owns the manager that does the work.
 * The builder's type is chosen at compile time, so callers depend on the interface alone.
 */
#pragma once

#include <concepts>

#include "ads/native/IVoskNativeAdsManager.h"
#include "engine/core/Singleton.h"

namespace VoskUnityAdsHelper {

/// The door to native ads. Every call does nothing until a builder has supplied a manager.
class VoskNativeAdHelper : public Engine::Singleton<VoskNativeAdHelper> {
public:
    // Builder must derive publicly from the interface and be constructible without arguments.
    template <std::derived_from<IVoskNativeAdsManagerBuilder> Builder>
    void InitializeBuilder() {
        // The builder is a temporary that is gone after this statement, so the manager must not
        // refer to it. A second call destroys the previous manager, and handlers set on that one
        // have to be set again.
        _internalManager = Builder().NativeAdManager();
    }

    void StartNativeAds(const std::vector<VoskUnityNativeAdsPlacementModel>& placements);
    void ShowSoAd(const std::string& place);
    void ShowBannerAd(const std::string& place);
    void DismissBannerAd(const std::string& place);
    void ShowStandardBannerAds(const std::string& place);
    void DismissStandardBannerAds(const std::string& place);
    void ShowBigWinAds(const std::string& place, const std::string& title, Engine::Vec2 position, Engine::Vec2 size);
    void ShowCardAd(const std::string& place, Engine::Vec2 position);
    void SetNativeAdsDidRegesterHandler(NativeAdsDidRegester handler);
    void SetNativeAdsDidClickHandler(NativeAdsDidClick handler);
    void SetNativeAdsDidCloseHandler(NativeAdsDidClose handler);

private:
    std::unique_ptr<IVoskNativeAdsManager> _internalManager;
};

}  // namespace VoskUnityAdsHelper
