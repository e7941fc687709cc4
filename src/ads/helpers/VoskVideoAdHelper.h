/*
 * Narrows the shared delegate to rewarded video. Readiness checks and plays go through the base
 * class to the mediation manager, and the manager's events return through the observers and
 * handlers that are registered here.
 */
#pragma once

#include "ads/helpers/VoskMonetizationAdsDelegate.h"
#include "engine/core/Singleton.h"

namespace VoskUnityAdsHelper {

/// The mediation's door to rewarded video.
class VoskVideoAdHelper : public VoskMonetizationAdsDelegate, public Engine::Singleton<VoskVideoAdHelper> {
public:
    VoskVideoAdHelper() : VoskMonetizationAdsDelegate(AdFormat::video) {}

    bool IsVideoReady(const std::string& place, bool logStatus = false) const { return IsReady(place, logStatus); }
    // The call reports nothing back. A refused or failed start can reach the caller only as the
    // error text of the will-play handler.
    void PlayVideo(const std::string& place, PlacementKey key = PlacementKey::global) { Show(place, key); }

    /// Ending the subscription removes the observer.
    Engine::Subscription AddVideoStatusUpdatingObserver(VoskMonetizationAdsStatusDidUpdateHandler observer) {
        return _statusUpdateDelegate.Subscribe(std::move(observer));
    }
    void SetVideoWillPlayHandler(VoskMonetizationAdsWillPlayHandler handler) { _willPlayDelegate = std::move(handler); }
    void SetVideoDidImpressionHandler(VoskMonetizationAdsDidImpressionHandler handler) {
        _didImpressionDelegate = std::move(handler);
    }
    void SetVideoDidClickHandler(VoskMonetizationAdsDidClickHandler handler) { _didClickDelegate = std::move(handler); }
    // The handler's last argument tells whether a reward was earned. Only one handler is kept, so
    // setting a second one silences the first.
    void SetVideoDidFinishHandler(VoskMonetizationAdsDidFinishHandler handler) {
        _didFinishDelegate = std::move(handler);
    }
};

}  // namespace VoskUnityAdsHelper
