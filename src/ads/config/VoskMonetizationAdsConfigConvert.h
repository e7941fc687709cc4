#pragma once

#include "ads/config/VoskMonetizationAdsInitializationModel.h"

namespace VoskUnityAdsHelper {

// The settings arrive in the form in which the mediation keeps them. Networks that have no adapter are skipped.
using VoskTestAnalysisManagementConfig = VoskMonetizationAdsManagementConfigModel;
using VoskTestAnalysisSingleSDKConfig = VoskMonetizationAdsInitializationSDK;
using VoskTestAnalysisPlatformSDKConfig = VoskMonetizationAdsInitializationSDKModels;

/// Lists of "platform#id#cap".
struct VoskTestAnalysisPlacementConfig {
    std::vector<std::string> global;
    std::vector<std::string> negative;

    void Describe(Engine::Fields& fields);
};

/// One format's ad configuration as the backend sends it.
struct VoskTestAnalysisAdsConfig {
    std::optional<VoskTestAnalysisManagementConfig> management_config;
    std::optional<VoskTestAnalysisPlatformSDKConfig> sdk_config;
    VoskTestAnalysisPlacementConfig placement_config;

    void Describe(Engine::Fields& fields);
};

namespace VoskMonetizationAdsConfigConvert {

/// A placement with an unknown platform, or with a cap that is no integer, is logged and dropped.
VoskMonetizationAdsInitializationModel ToInitializationModel(const VoskTestAnalysisAdsConfig& config);

}  // namespace VoskMonetizationAdsConfigConvert
}  // namespace VoskUnityAdsHelper
