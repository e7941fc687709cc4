/*
 * Translates formats and platforms to names and back, using arrays in which a name's index is the
 * enum's number. Both directions share the same arrays, so a name that is written can be parsed
 * again.
 */
#include "ads/config/VoskMonetizationAdsEnums.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace VoskUnityAdsHelper {
namespace {

using Names = std::span<const std::string_view>;

// The order has to match the enum, since the index is cast to and from its value.
constexpr std::string_view FormatNames[] = {"native", "video", "interstitials", "banner"};
constexpr std::string_view PlatformNames[] = {"vungle", "applovin", "adcolony",  "ironsource", "fyber",
                                              "unity",  "admob",    "fb_an",     "chartboost", "bytedance_union",
                                              "tapjoy", "plix",     "mintegral", "count"};

/// A damaged saved model can hold any number.
template <class Enum>
std::string_view NameIn(Names names, Enum value) {
    // A negative number turns into a huge index here, so the one comparison below catches both
    // ends.
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? names[index] : "unknown";
}

template <class Enum>
std::optional<Enum> FindIn(Names names, std::string_view name) {
    // Takes an unsigned char because `std::tolower` is undefined for negative values other than
    // EOF.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (size_t i = 0; i < names.size(); ++i) {
        // Lengths have to agree too: "Video" finds `video`, "videos" finds nothing.
        if (std::ranges::equal(names[i], name, {}, lower, lower)) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

}  // namespace

std::string_view NameOf(AdFormat format) {
    return NameIn(FormatNames, format);
}

std::string_view NameOf(AdPlatform platform) {
    return NameIn(PlatformNames, platform);
}

std::string_view NameOf(PlacementKey /*key*/) {
    return "global";
}

std::optional<AdFormat> ParseAdFormat(std::string_view name) {
    return FindIn<AdFormat>(FormatNames, name);
}

std::optional<AdPlatform> ParseAdPlatform(std::string_view name) {
    return FindIn<AdPlatform>(PlatformNames, name);
}

}  // namespace VoskUnityAdsHelper
