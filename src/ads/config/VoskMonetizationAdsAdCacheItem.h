#pragma once

#include <compare>
#include <string>

#include "ads/config/VoskMonetizationAdsEnums.h"

namespace VoskUnityAdsHelper {

/// One placement of one network in one format, and so also the ad that is loaded for it.
struct VoskMonetizationAdsAdCacheItem {
    AdFormat adFormat = AdFormat::native;
    AdPlatform platform = AdPlatform::count;
    std::string placementId;

    auto operator<=>(const VoskMonetizationAdsAdCacheItem&) const = default;
};

using AdItem = VoskMonetizationAdsAdCacheItem;

}  // namespace VoskUnityAdsHelper
