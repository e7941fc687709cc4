#pragma once

#include "ads/helpers/VoskMonetizationAdsDelegate.h"
#include "engine/core/Singleton.h"

namespace VoskUnityAdsHelper {

/// The mediation's door to banners.
class VoskBannerAdHelper : public VoskMonetizationAdsDelegate, public Engine::Singleton<VoskBannerAdHelper> {
public:
    VoskBannerAdHelper() : VoskMonetizationAdsDelegate(AdFormat::banner) {}

    bool IsBannerReady(const std::string& place, bool logStatus = false) const { return IsReady(place, logStatus); }
    bool IsBannerShowing() const { return GetShowingAd().has_value(); }
    /// Removes the banner on screen and requests another, which shows as soon as it has loaded.
    void ShowBanner();
    void DestroyBanner(const std::string& message);

    /// Ending the subscription removes the observer.
    Engine::Subscription AddBannerStatusUpdatingObserver(VoskMonetizationAdsStatusDidUpdateHandler observer) {
        return _statusUpdateDelegate.Subscribe(std::move(observer));
    }
    void SetBannerWillPlayHandler(VoskMonetizationAdsWillPlayHandler handler) {
        _willPlayDelegate = std::move(handler);
    }
    void SetBannerDidImpressionHandler(VoskMonetizationAdsDidImpressionHandler handler) {
        _didImpressionDelegate = std::move(handler);
    }
    void SetBannerDidClickHandler(VoskMonetizationAdsDidClickHandler handler) {
        _didClickDelegate = std::move(handler);
    }
    void SetBannerDidFinishHandler(VoskMonetizationAdsDidFinishHandler handler) {
        _didFinishDelegate = std::move(handler);
    }
};

}  // namespace VoskUnityAdsHelper
