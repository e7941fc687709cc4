/*
 * Translates between the tracker's enumerations and the lower-case names that stand for them in a
 * record. Each table is read by position: NameOf uses the numeric value of an enumerator as the
 * index, and the two Convert functions search the same table and turn the position they find back
 * into an enumerator. Nothing but the shared order ties a table to its enumeration, so a value
 * added, removed or moved in the header needs the same change here.
 */
#include "backend/events/KorbEventEnums.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/core.h>

namespace KorbEventSystem {
namespace {

// Each in the order of its enumeration.
constexpr auto MonetizationEventNames =
    std::to_array<std::string_view>({"ad_imp", "ad_click", "banner_imp", "banner_click", "video_imp", "video_click",
                                     "interstitial_imp", "interstitial_click", "iap", "subscription"});
constexpr auto InternalEventNames = std::to_array<std::string_view>(
    {"launch", "request", "fill", "fill_failed", "impression", "click", "mediation_request", "mediation_fill", "ready",
     "not_ready", "try_play", "will_play", "close", "scan"});
// The plural "interstitials" is the format's name, while the event names above use the singular,
// as in "interstitial_imp".
constexpr auto FormatNames = std::to_array<std::string_view>({"native", "video", "interstitials", "banner"});
constexpr auto PlatformNames = std::to_array<std::string_view>(
    {"fb_an",      "admob",    "vungle",   "applovin",  "adcolony",        "youappi",    "tapjoy",    "mopub",
     "altamob",    "duapp",    "yeahmobi", "weinisi",   "unity",           "chartboost", "appnext",   "fyber",
     "ironsource", "mobvista", "trialpay", "promotion", "bytedance_union", "plix",       "mintegral", "count"});

}  // namespace

// A value outside the table, such as one cast from a stray integer, makes at() throw
// std::out_of_range. The view points at a string literal and stays valid for the whole run.
std::string_view NameOf(KorbMonetizationEventEnum event) {
    return MonetizationEventNames.at(static_cast<size_t>(event));
}

std::string_view NameOf(KorbEventAdSDKInternalEventEnum event) {
    return InternalEventNames.at(static_cast<size_t>(event));
}

std::string_view NameOf(KorbAdFormatNameEnum format) {
    return FormatNames.at(static_cast<size_t>(format));
}

std::string_view NameOf(KorbEventAdPlatformEnum platform) {
    return PlatformNames.at(static_cast<size_t>(platform));
}

// The match is exact and minds case: "unity" is found at position 12 and becomes that enumerator,
// while "Unity" gives `count`, which NameOf then writes as "count".
KorbEventAdPlatformEnum MonetizationAdsEnumToKorbEventHelper::ConvertPlatform(std::string_view platformName) {
    const auto found = std::ranges::find(PlatformNames, platformName);
    if (found == PlatformNames.end()) return KorbEventAdPlatformEnum::count;
    return static_cast<KorbEventAdPlatformEnum>(found - PlatformNames.begin());
}

KorbAdFormatNameEnum MonetizationAdsEnumToKorbEventHelper::ConvertAdFormat(std::string_view formatName) {
    const auto found = std::ranges::find(FormatNames, formatName);
    // Formats have no catch-all value like the platforms' `count`, so an unknown name has nothing
    // to map to.
    if (found == FormatNames.end()) throw std::invalid_argument(fmt::format("unknown ad format {}", formatName));
    return static_cast<KorbAdFormatNameEnum>(found - FormatNames.begin());
}

}  // namespace KorbEventSystem
