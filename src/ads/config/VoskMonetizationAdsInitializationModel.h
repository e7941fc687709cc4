#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/config/VoskMonetizationAdsEnums.h"

namespace Engine {
class Fields;
}

namespace VoskUnityAdsHelper {

/// The settings of one network. A limit of 0 or less stands for its default.
struct VoskMonetizationAdsInitializationSDK {
    std::string app_id;
    /// A secret.
    std::string api_key;
    bool is_child_directed = false;
    /// In seconds.
    int id_failure_retry_interval = 0;
    int id_max_failure_count = 0;
    int id_max_continous_failure_count = 0;
    int max_concurrent_placement_number = 0;

    void Describe(Engine::Fields& fields);
};

using SdkConfig = VoskMonetizationAdsInitializationSDK;

/// The settings of every network that can have an adapter.
struct VoskMonetizationAdsInitializationSDKModels {
    std::optional<SdkConfig> vungle, unity, ironsource, applovin, facebook, admob;
    std::optional<SdkConfig> chartboost, bytedance, tapjoy, adcolony, plix, mintegral;

    /// Null for a network without settings.
    const SdkConfig* GetSDKConfig(AdPlatform platform) const;
    void RemoveSDKConfig(AdPlatform platform);
    /// Puts `text` in the place of every API key that is set.
    void ReplaceApiKeys(std::string_view text);

    void Describe(Engine::Fields& fields);
};

struct VoskMonetizationAdsManagementConfigModel {
    /// Seconds between two resets of the show caps.
    int cap_reset_interval = 0;

    void Describe(Engine::Fields& fields);
};

struct VoskMonetizationAdsPlacementIdModel {
    AdPlatform platform = AdPlatform::count;
    std::string placementId;
    /// Shows allowed between two resets.
    int cap = 0;
    /// The position in its list, from 1; set when the manager accepts the model.
    int placementOrder = 0;

    void Describe(Engine::Fields& fields);
};

/// The placements of one key, the preferred first.
struct VoskMonetizationAdsPlacementModel {
    PlacementKey placementKey = PlacementKey::global;
    std::vector<VoskMonetizationAdsPlacementIdModel> placementIdModels;

    const VoskMonetizationAdsPlacementIdModel* GetPlacementIdModelByPlacementId(std::string_view id) const;

    void Describe(Engine::Fields& fields);
};

/// Everything that the mediation needs to know about one format.
struct VoskMonetizationAdsInitializationModel {
    std::optional<VoskMonetizationAdsManagementConfigModel> management_config;
    std::optional<VoskMonetizationAdsInitializationSDKModels> SDKs;
    std::vector<VoskMonetizationAdsPlacementModel> placementModels;
    /// The share of devices that send the mediation's internal events.
    int internalEventPercentage = 0;

    const VoskMonetizationAdsPlacementModel* GetPlacementModel(PlacementKey key) const;
    /// The copy that may be saved (with no `text`), logged or shown.
    VoskMonetizationAdsInitializationModel WithApiKeysReplaced(std::string_view text) const;

    void Describe(Engine::Fields& fields);
};

using MediationModel = VoskMonetizationAdsInitializationModel;

}  // namespace VoskUnityAdsHelper
