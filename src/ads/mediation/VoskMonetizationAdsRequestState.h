#pragma once

#include <map>

#include "ads/config/VoskMonetizationAdsAdCacheItem.h"
#include "ads/config/VoskMonetizationAdsInitializationModel.h"
#include "platform/time/Time.h"

namespace VoskUnityAdsHelper {

enum class PlacementIDState {
    Idle,
    Requesting,
    /// Rests after a failed load.
    CalmDown,
    /// Failed to load too often. Lasts for the run.
    Disable,
    /// Failed to show. Lasts for the run.
    BlackList
};

/// Remembers how the loads of each placement went, and so whether it may be requested.
class VoskMonetizationAdsRequestState {
public:
    /// The placements keep their states.
    void Config(AdFormat format, const VoskMonetizationAdsInitializationSDKModels& sdks);

    /// Ends a calm-down whose time is up.
    PlacementIDState State(const AdItem& ad);

    void OnBeginRequest(const AdItem& ad);
    void OnFinishRequest(const AdItem& ad, bool success);
    void OnPlayFailed(const AdItem& ad);

    int GetCountsWithRequestState(AdFormat format, PlacementIDState state) const;
    int GetCountsWithPlatformAndState(AdFormat format, AdPlatform platform, PlacementIDState state) const;

private:
    struct VoskMonetizationAdsRequestItem {
        PlacementIDState requestState = PlacementIDState::Idle;
        Platform::TimeSpan lastFailTime{};
        int continuousFailedTimes = 0;
        int totalFailTimes = 0;
    };

    int Setting(const AdItem& ad, int SdkConfig::*setting, int fallback) const;

    std::map<AdFormat, VoskMonetizationAdsInitializationSDKModels> _sdksConfig;
    std::map<AdItem, VoskMonetizationAdsRequestItem> _states;
};

}  // namespace VoskUnityAdsHelper
