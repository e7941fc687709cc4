#include "backend/config/VoskAdsConfig.h"

#include "engine/fields/Fields.h"

namespace VoskClient {

void EffectRequirementConfig::Describe(Engine::Fields& fields) {
    fields.Optional("day", day);
    fields.Optional("level", level);
}

void VoskAdDisplayPlaceConfig::Describe(Engine::Fields& fields) {
    fields.Optional("enable", enable);
    fields.Optional("effect_requirement", effect_requirement);
    fields.Optional("display_order", display_order);
}

void VoskAdDisplayConfig::Describe(Engine::Fields& fields) {
    fields.Optional("big_win", big_win);
    fields.Optional("fill_big_win", fill_big_win);
    fields.Optional("after_reward", after_reward);
    fields.Optional("idle_bonus_display", idle_bonus_display);
    fields.Optional("after_stars", after_stars);
    fields.Optional("stage_period_1", stage_period_1);
    fields.Optional("stage_period_2", stage_period_2);
    fields.Optional("stage_period_3", stage_period_3);
    fields.Optional("stage_period_4", stage_period_4);
    fields.Optional("stage_periods", stage_periods);
    fields.Optional("clear_daily_puzzle", clear_daily_puzzle);
    fields.Optional("after_upgrade", after_upgrade);
    fields.Optional("after_game_over", after_game_over);
    fields.Optional("high_value_video_placement_ids", high_value_video_placement_ids);
}

void VoskVideoSingleSDKConfig::Describe(Engine::Fields& fields) {
    fields.Optional("app_id", app_id);
    fields.Optional("api_key", api_key);
    fields.Optional("id_failure_retry_interval", id_failure_retry_interval);
    fields.Optional("id_max_failure_count", id_max_failure_count);
    fields.Optional("id_max_continous_failure_count", id_max_continous_failure_count);
    fields.Optional("max_concurrent_placement_number", max_concurrent_placement_number);
}

void VoskVideoPlatformSDKConfig::Describe(Engine::Fields& fields) {
    fields.Optional("vungle", vungle);
    fields.Optional("unity", unity);
    fields.Optional("adcolony", adcolony);
    fields.Optional("ironsource", ironsource);
    fields.Optional("applovin", applovin);
    fields.Optional("facebook", facebook);
    fields.Optional("admob", admob);
    fields.Optional("chartboost", chartboost);
}

void VoskVideoPlacementConfig::Describe(Engine::Fields& fields) {
    fields.Optional("global", global);
    fields.Optional("negative", negative);
}

void VoskVideoManagementConfigModel::Describe(Engine::Fields& fields) {
    fields.Optional("platform_cache_count", platform_cache_count);
    fields.Optional("cap_reset_interval", cap_reset_interval);
}

void VoskVideoAdsConfig::Describe(Engine::Fields& fields) {
    fields.Optional("sdk_config", sdk_config);
    fields.Optional("placement_config", placement_config);
    fields.Optional("management_config", management_config);
}

void VoskInterstitialPlacementConfig::Describe(Engine::Fields& fields) {
    fields.Optional("global", global);
}

void VoskInterstitialPlatformSDKConfig::Describe(Engine::Fields& fields) {
    fields.Optional("ironsource", ironsource);
    fields.Optional("admob", admob);
    fields.Optional("facebook", facebook);
    fields.Optional("applovin", applovin);
    fields.Optional("fyber", fyber);
    fields.Optional("vungle", vungle);
}

void VoskInterstitialAdsConfig::Describe(Engine::Fields& fields) {
    fields.Optional("placement_config", placement_config);
    fields.Optional("sdk_config", sdk_config);
    fields.Optional("management_config", management_config);
}

void VoskNativeAdPlatformSDKConfig::Describe(Engine::Fields& fields) {
    fields.Optional("app_id", app_id);
    fields.Optional("token", token);
}

void VoskNativeAdPlatformPlacementConfig::Describe(Engine::Fields& fields) {
    fields.Optional("launch", launch);
    fields.Optional("big_win", big_win);
    fields.Optional("get_coins", get_coins);
    fields.Optional("negative", negative);
    fields.Optional("home_top_banner", home_top_banner);
    fields.Optional("main_game_banner", main_game_banner);
    fields.Optional("game_pause", game_pause);
}

void VoskNativeAdPlatformConfig::Describe(Engine::Fields& fields) {
    fields.Optional("enable", enable);
    fields.Optional("priority", priority);
    fields.Optional("config", config);
    fields.Optional("placement", placement);
}

void VoskNativeAdConfig::Describe(Engine::Fields& fields) {
    fields.Optional("fb", fb);
    fields.Optional("mv", mv);
    fields.Optional("weinis", weinis);
    fields.Optional("mopub", mopub);
    fields.Optional("admob", admob);
    fields.Optional("yeahmobi", yeahmobi);
    fields.Optional("lightmobi", lightmobi);
    fields.Optional("baidu", baidu);
}

void VoskOwConfig::OfferConfig::Describe(Engine::Fields& fields) {
    fields.Optional("app_id", app_id);
    fields.Optional("client_secret", client_secret);
    fields.Optional("enable", enable);
}

void VoskOwConfig::Describe(Engine::Fields& fields) {
    fields.Optional("offerwall_list", offerwall_list);
}

}  // namespace VoskClient
