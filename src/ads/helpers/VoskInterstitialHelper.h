/*
 * Narrows the shared delegate to interstitials. Readiness checks and shows go through the base
 * class to the mediation manager, and the manager's events come back through the observers and
 * handlers that are registered here.
 */
#pragma once

#include "ads/helpers/VoskMonetizationAdsDelegate.h"
#include "engine/core/Singleton.h"

namespace VoskUnityAdsHelper {

/// The mediation's door to interstitials.
class VoskInterstitialHelper : public VoskMonetizationAdsDelegate, public Engine::Singleton<VoskInterstitialHelper> {
public:
    VoskInterstitialHelper() : VoskMonetizationAdsDelegate(AdFormat::interstitials) {}

    bool IsInterstitialReady(const std::string& place, bool logStatus = false) const {
        return IsReady(place, logStatus);
    }
    // Nothing is returned, so a caller learns the outcome from the will-play handler, whose error
    // text is empty when the ad starts.
    void ShowInterstitial(const std::string& place, PlacementKey key = PlacementKey::global) { Show(place, key); }

    /// Ending the subscription removes the observer.
    Engine::Subscription AddInterstitialStatusUpdatingObserver(VoskMonetizationAdsStatusDidUpdateHandler observer) {
        return _statusUpdateDelegate.Subscribe(std::move(observer));
    }
    // A new handler replaces the one before it. An empty function switches the event off, because
    // the base tests the handler before calling it.
    void SetInterstitialWillPlayHandler(VoskMonetizationAdsWillPlayHandler handler) {
        _willPlayDelegate = std::move(handler);
    }
    void SetInterstitialDidImpressionHandler(VoskMonetizationAdsDidImpressionHandler handler) {
        _didImpressionDelegate = std::move(handler);
    }
    void SetInterstitialDidClickHandler(VoskMonetizationAdsDidClickHandler handler) {
        _didClickDelegate = std::move(handler);
    }
    void SetInterstitialDidFinishHandler(VoskMonetizationAdsDidFinishHandler handler) {
        _didFinishDelegate = std::move(handler);
    }
};

}  // namespace VoskUnityAdsHelper
