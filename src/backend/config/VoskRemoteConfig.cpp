#include "backend/config/VoskRemoteConfig.h"

#include "engine/fields/Fields.h"

namespace VoskClient {

void VoskSwitcherConfig::Describe(Engine::Fields& fields) {
    fields.Optional("special_home", special_home);
    fields.Optional("harmless_style", harmless_style);
    fields.Optional("redeem", redeem);
    fields.Optional("rank", rank);
    fields.Optional("restore", restore);
    fields.Optional("feedback", feedback);
    fields.Optional("reward_reminder", reward_reminder);
    fields.Optional("bgm", bgm);
    fields.Optional("show_restore", show_restore);
    fields.Optional("bomb_click", bomb_click);
    fields.Optional("bomb_click_android_fakeios", bomb_click_android_fakeios);
}

void VoskIAPInfo::Describe(Engine::Fields& fields) {
    fields.Optional("product_id", product_id);
    fields.Optional("product_type", product_type);
    fields.Optional("sku", sku);
    fields.Optional("price", price);
    fields.Optional("place", place);
    fields.Optional("reward_count", reward_count);
}

void VoskIAPConfig::Describe(Engine::Fields& fields) {
    fields.Optional("iap_list", iap_list);
    fields.Optional("consumable_product_id_list", consumable_product_id_list);
}

void DevConfig::Describe(Engine::Fields& fields) {
    fields.Optional("enable_debug_scene", enable_debug_scene);
}

void AppUpgradeConfig::Describe(Engine::Fields& fields) {
    fields.Optional("enable", enable);
    fields.Optional("min_app_version", min_app_version);
}

void LeaderBoardForenoticeConfig::Describe(Engine::Fields& fields) {
    fields.Optional("leader_board_forenotice_end_timestamp", leader_board_forenotice_end_timestamp);
    fields.Optional("enable", enable);
}

void VoskMiscConfig::Describe(Engine::Fields& fields) {
    fields.Optional("event_open_level", event_open_level);
    fields.Optional("free_stars", free_stars);
    fields.Optional("save_life_times", save_life_times);
    fields.Optional("feedback_email", feedback_email);
    fields.Optional("ad_sdk_event_percentage", ad_sdk_event_percentage);
    fields.Optional("dev_config", dev_config);
    fields.Optional("permanent_event_id", permanent_event_id);
    fields.Optional("app_upgrade_config", app_upgrade_config);
    fields.Optional("enable_fb_user_friends", enable_fb_user_friends);
    fields.Optional("korb_behavior_weight", korb_behavior_weight);
    fields.Optional("internal_event_percentage", internal_event_percentage);
    fields.Optional("enable_shop_diamond", enable_shop_diamond);
    fields.Optional("enable_question", enable_question);
    fields.Optional("leader_board_forenotice_config", leader_board_forenotice_config);
}

void VoskRemoteConfig::Describe(Engine::Fields& fields) {
    fields.Optional("ads_display_config", ads_display_config);
    fields.Optional("native_ads_config", native_ads_config);
    fields.Optional("video_config", video_config);
    fields.Optional("interstitial_ads_config", interstitial_ads_config);
    fields.Optional("ow_config", ow_config);
    fields.Optional("switchers_config", switchers_config);
    fields.Optional("iap_config", iap_config);
    fields.Optional("misc_config", misc_config);
    fields.Optional("ui_params_config", ui_params_config);
    fields.Optional("bonus_config", bonus_config);
}

}  // namespace VoskClient
