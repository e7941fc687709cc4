#pragma once

#include "ads/config/VoskMonetizationAdsAdCacheItem.h"

namespace VoskUnityAdsHelper {

/// What every adapter reports, always on the main thread and with the placement id as the mediation gave it.
class IVoskMonetizationAdsManager {
public:
    virtual ~IVoskMonetizationAdsManager() = default;

    /// The SDK was asked to load; a load that only waits in a queue is not reported.
    virtual void monetizationAdsDidRequest(const AdItem& ad) = 0;
    virtual void monetizationAdsLoaded(const AdItem& ad) = 0;
    virtual void monetizationAdsDidLoadFailed(const AdItem& ad, const std::string& error) = 0;
    /// The error is empty when the ad really starts.
    virtual void monetizationAdsWillStart(const AdItem& ad, const std::string& error) = 0;
    /// In these two, `receivedReward` is always true for interstitials and banners.
    virtual void monetizationAdsDidImpression(const AdItem& ad, bool receivedReward) = 0;
    virtual void monetizationAdsClosedWithReward(const AdItem& ad, bool receivedReward) = 0;
    virtual void monetizationAdsDidClick(const AdItem& ad) = 0;
    /// A banner was removed at the mediation's wish.
    virtual void monetizationAdsDidDestroy(const AdItem& ad, const std::string& message) = 0;
};

}  // namespace VoskUnityAdsHelper
