/*
 * Gives each event model its list of fields for serialization, pairing the key used in the output
 * with the member that holds the value. A derived model first lets KorbEventModel list the common
 * fields and then adds its own, so the common ones lead in every record. Keys are written out by
 * hand: a new member stays out of the output until it gets a line here, and renaming a member does
 * not rename its key.
 */
#include "backend/events/KorbEventModels.h"

#include "engine/fields/Json.h"

namespace KorbEventSystem {

// Describe is not virtual. Called through a KorbEventModel reference, it lists just these common
// fields, so serialize a record by its concrete type.
void KorbEventModel::Describe(Engine::Fields& fields) {
    fields.Optional("event_name", event_name);
    fields.Optional("time", time);
    fields.Optional("custom_local_event_id", custom_local_event_id);
    // The key is spelled with one "l", like the member. Whoever reads the output has to look for
    // exactly this spelling.
    fields.Optional("milisecs_in_session", milisecs_in_session);
}

void KorbMonetizationEventModel::Describe(Engine::Fields& fields) {
    // The qualification matters: the derived Describe hides the base's, and an unqualified call
    // would recurse without end.
    KorbEventModel::Describe(fields);
    // From here to received_reward are the fields that TrackAdEvent fills; those from price on
    // belong to TrackPurchaseEvent. A launch record fills neither group.
    fields.Optional("ad_platform", ad_platform);
    fields.Optional("placement_key", placement_key);
    fields.Optional("placement_id", placement_id);
    fields.Optional("place", place);
    // False is also the default, so an ad event without a reward looks the same as a record to
    // which rewards do not apply.
    fields.Optional("received_reward", received_reward);
    fields.Optional("price", price);
    fields.Optional("currency_code", currency_code);
    fields.Optional("product_id", product_id);
    fields.Optional("product_name", product_name);
    // These last three are filled when a purchase comes with a receipt, and order_number just for
    // an iap.
    fields.Optional("service", service);
    fields.Optional("receipt", receipt);
    fields.Optional("order_number", order_number);
}

void KorbAdSDKInternalEventModel::Describe(Engine::Fields& fields) {
    KorbEventModel::Describe(fields);
    // Set for each ad SDK event that starts from a format; the launch record carries ad_config
    // instead.
    fields.Optional("ad_format", ad_format);
    fields.Optional("ad_platform", ad_platform);
    fields.Optional("placement_key", placement_key);
    fields.Optional("placement_id", placement_id);
    // An order of 0 equals the default and cannot be told from a record that has no placement
    // order.
    fields.Optional("placement_order", placement_order);
    fields.Optional("error_code", error_code);
    fields.Optional("error_message", error_message);
    fields.Optional("place", place);
    fields.Optional("top_ready_placement_id", top_ready_placement_id);
    // This and retention_time are filled by KorbAdSDKInternalEventHandler::Track, so every record
    // of the stream passes through there with fresh values.
    fields.Optional("ms_interval_since_sdk_launch", ms_interval_since_sdk_launch);
    fields.Optional("try_play_result", try_play_result);
    // The two fill counts come from TrackAdSDKInternalFillEvent; records of the tracker's other ad
    // events leave them at 0.
    fields.Optional("fillth_in_platform_since_launch", fillth_in_platform_since_launch);
    fields.Optional("fillth_since_launch", fillth_since_launch);
    fields.Optional("ad_config", ad_config);
    fields.Optional("request_ids", request_ids);
    fields.Optional("retention_time", retention_time);
    fields.Optional("received_reward", received_reward);
}

void KorbBehaviorEventModel::Describe(Engine::Fields& fields) {
    KorbEventModel::Describe(fields);
    // Declared separately here and in the ad SDK model, since it is not one of the common fields.
    // Monetization records have no such field.
    fields.Optional("retention_time", retention_time);
    fields.Optional("user_eventdata_group", user_eventdata_group);
    fields.Optional("user_type", user_type);
    fields.Optional("current_map", current_map);
    // Quantity and unit must be read together. An amount below 1000 has unit 0, which is the
    // default and is left out, so a quantity that arrives alone means unit 0, not an unknown one.
    fields.Optional("current_cash_quantity", current_cash_quantity);
    fields.Optional("current_cash_unit", current_cash_unit);
    fields.Optional("current_earning_quantity", current_earning_quantity);
    fields.Optional("current_earning_unit", current_earning_unit);
    // This pair is listed unit first, unlike the cash and earning pairs. Each value goes with its
    // key, so the order does not change which value is which.
    fields.Optional("current_officer_unit", current_officer_unit);
    fields.Optional("current_officer_quantity", current_officer_quantity);
    fields.Optional("current_diamonds", current_diamonds);
    fields.Optional("angel_coefficient", angel_coefficient);
    fields.Optional("from", from);
    fields.Optional("chapter", chapter);
    fields.Optional("chapter_use_time", chapter_use_time);
    fields.Optional("business_id", business_id);
    fields.Optional("unlock_times", unlock_times);
    fields.Optional("customer_amount", customer_amount);
    fields.Optional("reach_times", reach_times);
    fields.Optional("claim_times_milestone", claim_times_milestone);
    fields.Optional("business_status", business_status);
    fields.Optional("current_profitboost_quantity", current_profitboost_quantity);
    fields.Optional("current_profitboost_unit", current_profitboost_unit);
    fields.Optional("officer_willbuy_quantity", officer_willbuy_quantity);
    fields.Optional("officer_willbuy_unit", officer_willbuy_unit);
    fields.Optional("new_profitboost_quantity", new_profitboost_quantity);
    fields.Optional("new_profitboost_unit", new_profitboost_unit);
    fields.Optional("new_officer_quantity", new_officer_quantity);
    fields.Optional("new_officer_unit", new_officer_unit);
    fields.Optional("claim_times", claim_times);
    fields.Optional("claim_category", claim_category);
    fields.Optional("claim_multiple_quantity", claim_multiple_quantity);
    fields.Optional("claim_multiple_unit", claim_multiple_unit);
    fields.Optional("guide_moment", guide_moment);
    fields.Optional("expand_status", expand_status);
    // This model has its own ad fields, and no placement_key among them, so a placement is
    // identified here by platform and id.
    fields.Optional("ad_platform", ad_platform);
    fields.Optional("placement_id", placement_id);
    fields.Optional("place", place);
    fields.Optional("has_reward", has_reward);
    fields.Optional("checkin_daily_id", checkin_daily_id);
    fields.Optional("checkin_reward_type", checkin_reward_type);
    fields.Optional("checkin_page_status", checkin_page_status);
    fields.Optional("dailytask_type", dailytask_type);
    fields.Optional("dailytask_status", dailytask_status);
    fields.Optional("refresh_time", refresh_time);
    fields.Optional("main_task_id", main_task_id);
    fields.Optional("main_task_reward", main_task_reward);
    fields.Optional("question_id", question_id);
    fields.Optional("use_time", use_time);
    fields.Optional("answer_type", answer_type);
    fields.Optional("question_reward_quantity", question_reward_quantity);
    fields.Optional("question_reward_unit", question_reward_unit);
    fields.Optional("play_time", play_time);
    fields.Optional("extra_cash_quantity", extra_cash_quantity);
    fields.Optional("extra_cash_unit", extra_cash_unit);
    // Carries a number, although current_map above carries text. The two keys therefore have
    // values of different types.
    fields.Optional("map_name", map_name);
    fields.Optional("offline_time", offline_time);
    fields.Optional("offline_earning_quantity", offline_earning_quantity);
    fields.Optional("offline_earning_unit", offline_earning_unit);
    // Travels when true; a missing key has to be read as false.
    fields.Optional("is_double_reward", is_double_reward);
    fields.Optional("doublecash_remain_time", doublecash_remain_time);
    fields.Optional("doublecash_remain_time_update", doublecash_remain_time_update);
    fields.Optional("doublespeed_remain_time", doublespeed_remain_time);
    fields.Optional("doublespeed_remain_time_update", doublespeed_remain_time_update);
    fields.Optional("skiptime_type", skiptime_type);
    fields.Optional("incomeboost_type", incomeboost_type);
    fields.Optional("product_id", product_id);
    fields.Optional("dollar_price", dollar_price);
    fields.Optional("throw_money_id", throw_money_id);
    fields.Optional("milestone_id", milestone_id);
    fields.Optional("loading_ways", loading_ways);
    fields.Optional("gild_round", gild_round);
    fields.Optional("manager_id", manager_id);
    fields.Optional("upgrade_id", upgrade_id);
    fields.Optional("percent", percent);
    // A boolean, unlike business_status, expand_status and the other status fields of this model,
    // which are text.
    fields.Optional("goldcoin_status", goldcoin_status);
    fields.Optional("method", method);
    fields.Optional("exchange_goldcoin_num", exchange_goldcoin_num);
    fields.Optional("goldcoin_cost", goldcoin_cost);
    fields.Optional("gild_coefficient", gild_coefficient);
    fields.Optional("gild_times", gild_times);
    fields.Optional("current_cash_express_num", current_cash_express_num);
    fields.Optional("reward_type", reward_type);
    fields.Optional("upgrade_range", upgrade_range);
    fields.Optional("is_reset_to_claim", is_reset_to_claim);
    fields.Optional("current_goldcoin_num", current_goldcoin_num);
}

// The static type here is the behavior model, so the text covers the common fields and this
// model's own. On a model that has not yet joined a batch, the time, the event id and the session
// milliseconds are still at their defaults.
std::string KorbBehaviorEventModel::ToString() const {
    return Engine::ToJson(*this);
}

}  // namespace KorbEventSystem
