#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Fields;
}

// The sections of the remote configuration that concern advertising.

namespace VoskClient {

struct EffectRequirementConfig {
    int day = 0;
    int level = 0;

    void Describe(Engine::Fields& fields);
};

struct VoskAdDisplayPlaceConfig {
    bool enable = false;
    std::optional<EffectRequirementConfig> effect_requirement;
    std::string display_order;

    void Describe(Engine::Fields& fields);
};

struct VoskAdDisplayConfig {
    std::optional<VoskAdDisplayPlaceConfig> big_win;
    std::optional<VoskAdDisplayPlaceConfig> fill_big_win;
    std::optional<VoskAdDisplayPlaceConfig> after_reward;
    std::optional<VoskAdDisplayPlaceConfig> idle_bonus_display;
    std::optional<VoskAdDisplayPlaceConfig> after_stars;
    std::optional<VoskAdDisplayPlaceConfig> stage_period_1;
    std::optional<VoskAdDisplayPlaceConfig> stage_period_2;
    std::optional<VoskAdDisplayPlaceConfig> stage_period_3;
    std::optional<VoskAdDisplayPlaceConfig> stage_period_4;
    std::string stage_periods;
    std::optional<VoskAdDisplayPlaceConfig> clear_daily_puzzle;
    std::optional<VoskAdDisplayPlaceConfig> after_upgrade;
    std::optional<VoskAdDisplayPlaceConfig> after_game_over;
    std::vector<std::string> high_value_video_placement_ids;

    void Describe(Engine::Fields& fields);
};

/// One ad network's account and limits.
struct VoskVideoSingleSDKConfig {
    std::string app_id;
    std::string api_key;
    int id_failure_retry_interval = 0;
    int id_max_failure_count = 0;
    int id_max_continous_failure_count = 0;
    int max_concurrent_placement_number = 0;

    void Describe(Engine::Fields& fields);
};

struct VoskVideoPlatformSDKConfig {
    std::optional<VoskVideoSingleSDKConfig> vungle;
    std::optional<VoskVideoSingleSDKConfig> unity;
    std::optional<VoskVideoSingleSDKConfig> adcolony;
    std::optional<VoskVideoSingleSDKConfig> ironsource;
    std::optional<VoskVideoSingleSDKConfig> applovin;
    std::optional<VoskVideoSingleSDKConfig> facebook;
    std::optional<VoskVideoSingleSDKConfig> admob;
    std::optional<VoskVideoSingleSDKConfig> chartboost;

    void Describe(Engine::Fields& fields);
};

struct VoskVideoPlacementConfig {
    std::vector<std::string> global;
    std::vector<std::string> negative;

    void Describe(Engine::Fields& fields);
};

struct VoskVideoManagementConfigModel {
    int platform_cache_count = 0;
    int cap_reset_interval = 0;

    void Describe(Engine::Fields& fields);
};

/// Rewarded video. The ad mediation takes it as JSON text.
struct VoskVideoAdsConfig {
    std::optional<VoskVideoPlatformSDKConfig> sdk_config;
    std::optional<VoskVideoPlacementConfig> placement_config;
    std::optional<VoskVideoManagementConfigModel> management_config;

    void Describe(Engine::Fields& fields);
};

using VoskInterstitialSingleSDKConfig = VoskVideoSingleSDKConfig;
using VoskInterstitialVideoManagementConfigModel = VoskVideoManagementConfigModel;

struct VoskInterstitialPlacementConfig {
    std::vector<std::string> global;

    void Describe(Engine::Fields& fields);
};

struct VoskInterstitialPlatformSDKConfig {
    std::optional<VoskInterstitialSingleSDKConfig> ironsource;
    std::optional<VoskInterstitialSingleSDKConfig> admob;
    std::optional<VoskInterstitialSingleSDKConfig> facebook;
    std::optional<VoskInterstitialSingleSDKConfig> applovin;
    std::optional<VoskInterstitialSingleSDKConfig> fyber;
    std::optional<VoskInterstitialSingleSDKConfig> vungle;

    void Describe(Engine::Fields& fields);
};

struct VoskInterstitialAdsConfig {
    std::optional<VoskInterstitialPlacementConfig> placement_config;
    std::optional<VoskInterstitialPlatformSDKConfig> sdk_config;
    std::optional<VoskInterstitialVideoManagementConfigModel> management_config;

    void Describe(Engine::Fields& fields);
};

struct VoskNativeAdPlatformSDKConfig {
    std::string app_id;
    std::string token;

    void Describe(Engine::Fields& fields);
};

struct VoskNativeAdPlatformPlacementConfig {
    std::string launch;
    std::string big_win;
    std::string get_coins;
    std::string negative;
    std::string home_top_banner;
    std::string main_game_banner;
    std::string game_pause;

    void Describe(Engine::Fields& fields);
};

struct VoskNativeAdPlatformConfig {
    bool enable = false;
    int priority = 0;
    std::optional<VoskNativeAdPlatformSDKConfig> config;
    std::optional<VoskNativeAdPlatformPlacementConfig> placement;

    void Describe(Engine::Fields& fields);
};

struct VoskNativeAdConfig {
    std::optional<VoskNativeAdPlatformConfig> fb;
    std::optional<VoskNativeAdPlatformConfig> mv;
    std::optional<VoskNativeAdPlatformConfig> weinis;
    std::optional<VoskNativeAdPlatformConfig> mopub;
    std::optional<VoskNativeAdPlatformConfig> admob;
    std::optional<VoskNativeAdPlatformConfig> yeahmobi;
    std::optional<VoskNativeAdPlatformConfig> lightmobi;
    std::optional<VoskNativeAdPlatformConfig> baidu;

    void Describe(Engine::Fields& fields);
};

/// Offer walls, by name.
struct VoskOwConfig {
    struct OfferConfig {
        std::string app_id;
        std::string client_secret;
        bool enable = false;

        void Describe(Engine::Fields& fields);
    };

    std::map<std::string, OfferConfig> offerwall_list;

    void Describe(Engine::Fields& fields);
};

}  // namespace VoskClient
