#pragma once

#include <map>

#include "ads/config/VoskMonetizationAdsAdCacheItem.h"
#include "ads/config/VoskMonetizationAdsInitializationModel.h"
#include "platform/time/Time.h"

namespace VoskUnityAdsHelper {

/// The ads that are ready to show, and how often each placement may still be shown before its cap is reset.
class VoskMonetizationAdsCache {
public:
    /// An interval of less than a second keeps the one so far, which serves all formats.
    void Config(AdFormat format, std::vector<VoskMonetizationAdsPlacementModel> placements, int capResetInterval);

    /// An ad whose cap is reached is held back until the reset.
    void CacheReadyMonetizationAds(const AdItem& ad);
    /// Resets the format's caps first if that is due. An id shares the caps of every id that contains it.
    bool IsCapReached(const AdItem& ad);
    /// Lowers the cap.
    void OnShowMonetizationAds(const AdItem& ad, PlacementKey key);

    int GetCacheCount(AdFormat format) const;
    int GetCachedCountInPlatform(AdFormat format, AdPlatform platform) const;
    bool HasCacheAtPlacementId(const AdItem& ad) const;
    bool HasCacheAtPlacementKey(AdFormat format, PlacementKey key) const;

    /// The ready ad that comes first in the key's placements, or else the oldest of the format.
    std::optional<AdItem> GetMonetizationAds(AdFormat format, PlacementKey key) const;
    /// The same, and removes it.
    std::optional<AdItem> TakeMonetizationAds(AdFormat format, PlacementKey key);

    /// Tracks that the mediation wants an ad, and with `checkFill` also that it has one, if so.
    void MarkMediationRequest(AdFormat format, bool checkFill) const;

private:
    const VoskMonetizationAdsPlacementModel* Placements(AdFormat format, PlacementKey key) const;
    std::optional<AdItem> FirstConfigured(AdFormat format, PlacementKey key) const;
    void ResetCap(AdFormat format);

    std::vector<AdItem> _cachedAds;
    std::vector<AdItem> _heldBack;
    std::map<std::string, int> _caps;
    std::chrono::seconds _capResetInterval = std::chrono::minutes(30);
    Platform::TimeSpan _lastResetCapTime{};
    std::map<AdFormat, std::vector<VoskMonetizationAdsPlacementModel>> _placementModels;
};

}  // namespace VoskUnityAdsHelper
