#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/config/VoskAdsConfig.h"
#include "backend/config/VoskBonusConfig.h"

namespace VoskClient {

struct VoskSwitcherConfig {
    VoskSingleSwitcher special_home;
    VoskSingleSwitcher harmless_style;
    VoskSingleSwitcher redeem;
    VoskSingleSwitcher rank;
    VoskSingleSwitcher restore;
    VoskSingleSwitcher feedback;
    VoskSingleSwitcher reward_reminder;
    VoskSingleSwitcher bgm;
    VoskSingleSwitcher show_restore;
    VoskSingleSwitcher bomb_click;
    VoskSingleSwitcher bomb_click_android_fakeios;

    void Describe(Engine::Fields& fields);
};

struct VoskIAPInfo {
    std::string product_id;
    std::string product_type = "Consumable";
    std::string sku;
    double price = 0;
    std::string place;
    int reward_count = 0;

    void Describe(Engine::Fields& fields);
};

struct VoskIAPConfig {
    std::vector<VoskIAPInfo> iap_list;
    std::vector<std::string> consumable_product_id_list;

    void Describe(Engine::Fields& fields);
};

struct DevConfig {
    bool enable_debug_scene = false;

    void Describe(Engine::Fields& fields);
};

struct AppUpgradeConfig {
    bool enable = false;
    std::string min_app_version;

    void Describe(Engine::Fields& fields);
};

struct LeaderBoardForenoticeConfig {
    std::int64_t leader_board_forenotice_end_timestamp = 0;  ///< Unix milliseconds.
    bool enable = false;

    void Describe(Engine::Fields& fields);
};

struct VoskMiscConfig {
    int event_open_level = 0;
    int free_stars = 0;
    int save_life_times = 2;
    std::string feedback_email;
    int ad_sdk_event_percentage = 0;
    DevConfig dev_config;
    std::string permanent_event_id;
    std::optional<AppUpgradeConfig> app_upgrade_config;
    bool enable_fb_user_friends = true;
    int korb_behavior_weight = 100;       ///< The percentage of installs that send behaviour events.
    int internal_event_percentage = 100;  ///< The percentage of installs that send the ad SDK's own events.
    bool enable_shop_diamond = true;
    bool enable_question = true;
    std::optional<LeaderBoardForenoticeConfig> leader_board_forenotice_config;

    void Describe(Engine::Fields& fields);
};

struct VoskUIParamsConfig {
    void Describe(Engine::Fields& /*fields*/) {}
};

/// The configuration that comes with the sign-in. A member that is left out or null keeps its default, so every
/// section is always there.
struct VoskRemoteConfig {
    VoskAdDisplayConfig ads_display_config;
    VoskNativeAdConfig native_ads_config;
    VoskVideoAdsConfig video_config;
    VoskInterstitialAdsConfig interstitial_ads_config;
    VoskOwConfig ow_config;
    VoskSwitcherConfig switchers_config;
    VoskIAPConfig iap_config;
    VoskMiscConfig misc_config;
    VoskUIParamsConfig ui_params_config;
    VoskBonusConfig bonus_config;

    void Describe(Engine::Fields& fields);
};

}  // namespace VoskClient
