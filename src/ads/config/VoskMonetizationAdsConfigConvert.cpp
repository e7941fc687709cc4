/*
 * Turns one format's backend configuration into the model that the mediation works with.
 * Management and SDK settings are copied as they are, while each placement string is split at '#'
 * and checked, so that one bad entry costs only itself.
 */
#include "ads/config/VoskMonetizationAdsConfigConvert.h"

#include <ranges>

#include "engine/fields/Fields.h"
#include "foundation/numbers/NumberParsing.h"
#include "platform/Log.h"

namespace VoskUnityAdsHelper {
namespace {

AdPlatform PlatformNamed(std::string_view name) {
    // The backend's names for these two networks differ from the enum's, which `ParseAdPlatform`
    // knows.
    if (name == "facebook") return AdPlatform::fb_an;
    if (name == "bytedance") return AdPlatform::bytedance_union;
    // `count` doubles as the mark for an unknown name, so the literal text "count" is dropped as
    // well.
    return ParseAdPlatform(name).value_or(AdPlatform::count);
}

std::optional<VoskMonetizationAdsPlacementIdModel> ParsePlacement(std::string_view text) {
    std::vector<std::string> parts;
    for (const auto part : std::views::split(text, '#')) parts.emplace_back(part.begin(), part.end());
    // Makes `parts[0]` and `parts[1]` exist even for an empty text; a missing id becomes an empty
    // string.
    parts.resize(std::max<size_t>(parts.size(), 2));

    const AdPlatform platform = PlatformNamed(parts[0]);
    // Without a third part the cap is 1: "vungle#abc" gives 1, "vungle#abc#5" gives 5, and
    // "vungle#abc#x" gives no value and is dropped.
    const std::optional<int> cap = parts.size() > 2 ? Velmora::ParseInt(parts[2]) : 1;
    if (platform != AdPlatform::count && cap) return VoskMonetizationAdsPlacementIdModel{platform, parts[1], *cap};

    Platform::Log::Warning("The ad placement \"{}\" is dropped: {}", text,
                           cap ? "its platform is unknown" : "its cap is no integer");
    return std::nullopt;
}

}  // namespace

void VoskTestAnalysisPlacementConfig::Describe(Engine::Fields& fields) {
    fields.Optional("global", global);
    fields.Optional("negative", negative);
}

void VoskTestAnalysisAdsConfig::Describe(Engine::Fields& fields) {
    fields.Optional("management_config", management_config);
    fields.Optional("sdk_config", sdk_config);
    fields.Optional("placement_config", placement_config);
}

MediationModel VoskMonetizationAdsConfigConvert::ToInitializationModel(const VoskTestAnalysisAdsConfig& config) {
    VoskMonetizationAdsPlacementModel global;
    for (const std::string& text : config.placement_config.global) {
        if (auto placement = ParsePlacement(text)) global.placementIdModels.push_back(std::move(*placement));
    }
    return {.management_config = config.management_config, .SDKs = config.sdk_config, .placementModels = {global}};
}

}  // namespace VoskUnityAdsHelper
