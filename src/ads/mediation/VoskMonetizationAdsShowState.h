#pragma once

#include <map>
#include <optional>

#include "ads/config/VoskMonetizationAdsAdCacheItem.h"
#include "ads/utilities/SafeDictionaryExtension.h"

namespace VoskUnityAdsHelper {

/// Which ad each format is showing.
class VoskMonetizationAdsShowState {
public:
    void BeginToShowMonetizationAds(AdFormat format, std::optional<AdItem> ad) { _showing[format] = std::move(ad); }
    /// For a failed start, a close and a destroyed banner alike.
    void MonetizationAdsClose(AdFormat format) { _showing.erase(format); }

    std::optional<AdItem> GetIsShowingMonetizationAds(AdFormat format) const {
        return SafeDictionaryExtension::SafeGetValue(_showing, format);
    }

private:
    std::map<AdFormat, std::optional<AdItem>> _showing;
};

}  // namespace VoskUnityAdsHelper
