/*
 * Holds the lookups in the mediation model and names its fields for `Engine::Fields`. Everything
 * that concerns single networks runs through the `Networks` table, which ties a field name and a
 * platform to a member of `SdkModels`. The lookups return pointers into the model itself, which
 * are valid only while the model lives and the part they point to is not removed or moved.
 */
#include "ads/config/VoskMonetizationAdsInitializationModel.h"

#include <algorithm>

#include "engine/fields/Fields.h"

namespace VoskUnityAdsHelper {
namespace {

using SdkModels = VoskMonetizationAdsInitializationSDKModels;

// `config` is a pointer to a member, not to an object, so one constant table serves every
// `SdkModels` through `this->*`.
struct Network {
    std::string_view key;
    AdPlatform platform;
    std::optional<SdkConfig> SdkModels::*config;
};

// A network needs a row here to be described, found, removed or have its key replaced. `fyber` has
// none, so looking it up gives null. The keys "facebook" and "bytedance" differ from the enum's
// names.
constexpr Network Networks[] = {
    {"vungle", AdPlatform::vungle, &SdkModels::vungle},
    {"unity", AdPlatform::unity, &SdkModels::unity},
    {"ironsource", AdPlatform::ironsource, &SdkModels::ironsource},
    {"applovin", AdPlatform::applovin, &SdkModels::applovin},
    {"facebook", AdPlatform::fb_an, &SdkModels::facebook},
    {"admob", AdPlatform::admob, &SdkModels::admob},
    {"chartboost", AdPlatform::chartboost, &SdkModels::chartboost},
    {"bytedance", AdPlatform::bytedance_union, &SdkModels::bytedance},
    {"tapjoy", AdPlatform::tapjoy, &SdkModels::tapjoy},
    {"adcolony", AdPlatform::adcolony, &SdkModels::adcolony},
    {"plix", AdPlatform::plix, &SdkModels::plix},
    {"mintegral", AdPlatform::mintegral, &SdkModels::mintegral},
};

}  // namespace

void VoskMonetizationAdsInitializationSDK::Describe(Engine::Fields& fields) {
    fields.Optional("app_id", app_id);
    fields.Optional("api_key", api_key);
    fields.Optional("is_child_directed", is_child_directed);
    fields.Optional("id_failure_retry_interval", id_failure_retry_interval);
    fields.Optional("id_max_failure_count", id_max_failure_count);
    fields.Optional("id_max_continous_failure_count", id_max_continous_failure_count);
    fields.Optional("max_concurrent_placement_number", max_concurrent_placement_number);
}

const SdkConfig* SdkModels::GetSDKConfig(AdPlatform platform) const {
    for (const Network& network : Networks) {
        const std::optional<SdkConfig>& config = this->*network.config;
        // A row whose settings are not set counts as no match, so the result is null both for an
        // unlisted platform and for an unconfigured one.
        if (network.platform == platform && config) return &*config;
    }
    return nullptr;
}

void SdkModels::RemoveSDKConfig(AdPlatform platform) {
    for (const Network& network : Networks) {
        // Ends the life of the settings, and with it any pointer that `GetSDKConfig` returned for
        // them. A platform without a row changes nothing.
        if (network.platform == platform) (this->*network.config).reset();
    }
}

void SdkModels::ReplaceApiKeys(std::string_view text) {
    for (const Network& network : Networks) {
        std::optional<SdkConfig>& config = this->*network.config;
        // An empty key stays empty, so a copy masked with "***" still shows which networks had no
        // key. `app_id` is left as it is.
        if (config && !config->api_key.empty()) config->api_key = text;
    }
}

void SdkModels::Describe(Engine::Fields& fields) {
    for (const Network& network : Networks) fields.Optional(network.key, this->*network.config);
}

void VoskMonetizationAdsManagementConfigModel::Describe(Engine::Fields& fields) {
    fields.Optional("cap_reset_interval", cap_reset_interval);
}

void VoskMonetizationAdsPlacementIdModel::Describe(Engine::Fields& fields) {
    fields.Optional("platform", platform);
    fields.Optional("placementId", placementId);
    fields.Optional("cap", cap);
    fields.Optional("placementOrder", placementOrder);
}

const VoskMonetizationAdsPlacementIdModel* VoskMonetizationAdsPlacementModel::GetPlacementIdModelByPlacementId(
    std::string_view id) const {
    // Compares ids alone, not platforms; if an id is listed twice, the earlier placement wins.
    const auto found = std::ranges::find(placementIdModels, id, &VoskMonetizationAdsPlacementIdModel::placementId);
    return found == placementIdModels.end() ? nullptr : &*found;
}

void VoskMonetizationAdsPlacementModel::Describe(Engine::Fields& fields) {
    fields.Optional("placementKey", placementKey);
    fields.Optional("placementIdModels", placementIdModels);
}

const VoskMonetizationAdsPlacementModel* MediationModel::GetPlacementModel(PlacementKey key) const {
    // The first list with the key is returned; null means that the model has none.
    const auto found = std::ranges::find(placementModels, key, &VoskMonetizationAdsPlacementModel::placementKey);
    return found == placementModels.end() ? nullptr : &*found;
}

MediationModel MediationModel::WithApiKeysReplaced(std::string_view text) const {
    // The replacement works on a copy because the live model has to keep the real keys, which the
    // adapters receive from it.
    MediationModel copy = *this;
    if (copy.SDKs) copy.SDKs->ReplaceApiKeys(text);
    return copy;
}

void MediationModel::Describe(Engine::Fields& fields) {
    fields.Optional("management_config", management_config);
    fields.Optional("SDKs", SDKs);
    fields.Optional("placementModels", placementModels);
    fields.Optional("internalEventPercentage", internalEventPercentage);
}

}  // namespace VoskUnityAdsHelper
