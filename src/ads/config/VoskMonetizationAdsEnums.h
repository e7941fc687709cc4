/*
 * Defines the enums by which the ad code identifies formats, networks and states, and declares
 * their conversion to and from names. The name tables are indexed by these values, so the values
 * run from 0 without gaps.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace VoskUnityAdsHelper {

// The numbers are stored, and the names go into keys, events and logs.

enum class VoskMonetizationAdsFormat { native, video, interstitials, banner };

// Inserting a network shifts those after it: put before `unity`, it would make a stored 5 mean
// something else. The name table needs the same insertion.
enum class VoskMonetizationAdsPlatform {
    vungle,
    applovin,
    adcolony,
    ironsource,
    fyber,
    unity,
    admob,
    fb_an,
    chartboost,
    bytedance_union,
    tapjoy,
    plix,
    mintegral,
    /// No network.
    count
};

enum class VoskMonetizationAdsStatus { NotInitialize, Ready, Loading };
enum class VoskMonetizationAdsPlacementKey { global };
enum class VoskMonetizationBannerPosition { Bottom, Top };

using AdFormat = VoskMonetizationAdsFormat;
using AdPlatform = VoskMonetizationAdsPlatform;
using AdStatus = VoskMonetizationAdsStatus;
using PlacementKey = VoskMonetizationAdsPlacementKey;

// Kept by hand: a new format has to be added here as well.
inline constexpr std::array AllAdFormats{AdFormat::native, AdFormat::video, AdFormat::interstitials, AdFormat::banner};

std::string_view NameOf(AdFormat format);
std::string_view NameOf(AdPlatform platform);
std::string_view NameOf(PlacementKey key);

/// These ignore case.
std::optional<AdFormat> ParseAdFormat(std::string_view name);
std::optional<AdPlatform> ParseAdPlatform(std::string_view name);

}  // namespace VoskUnityAdsHelper
