#pragma once

#include <optional>
#include <string_view>

// The names of these values are what travels to the collector.

namespace KorbEventSystem {

enum class KorbMonetizationEventEnum {
    ad_imp,
    ad_click,
    banner_imp,
    banner_click,
    video_imp,
    video_click,
    interstitial_imp,
    interstitial_click,
    iap,
    subscription
};

enum class KorbEventAdSDKInternalEventEnum {
    launch,
    request,
    fill,
    fill_failed,
    impression,
    click,
    mediation_request,
    mediation_fill,
    ready,
    not_ready,
    try_play,
    will_play,
    close,
    scan
};

enum class KorbAdFormatNameEnum { native, video, interstitials, banner };

enum class KorbEventAdPlatformEnum {
    fb_an,
    admob,
    vungle,
    applovin,
    adcolony,
    youappi,
    tapjoy,
    mopub,
    altamob,
    duapp,
    yeahmobi,
    weinisi,
    unity,
    chartboost,
    appnext,
    fyber,
    ironsource,
    mobvista,
    trialpay,
    promotion,
    bytedance_union,
    plix,
    mintegral,
    count
};

std::string_view NameOf(KorbMonetizationEventEnum event);
std::string_view NameOf(KorbEventAdSDKInternalEventEnum event);
std::string_view NameOf(KorbAdFormatNameEnum format);
std::string_view NameOf(KorbEventAdPlatformEnum platform);

/// Turns the ad mediation's networks and formats, given by name, into the tracker's.
namespace MonetizationAdsEnumToKorbEventHelper {

/// `count` for a name that the tracker does not know.
KorbEventAdPlatformEnum ConvertPlatform(std::string_view platformName);
/// Throws std::invalid_argument for any name but the four.
KorbAdFormatNameEnum ConvertAdFormat(std::string_view formatName);

}  // namespace MonetizationAdsEnumToKorbEventHelper
}  // namespace KorbEventSystem
