/*
 * Plain data for the records of the three event streams, with the common fields in a base struct
 * and one derived struct for each stream. Code that tracks an event fills the members that apply
 * and leaves the rest alone, and Describe later names them for serialization. The initializers
 * therefore carry meaning: a member at its default counts as not given, and changing a default
 * changes what is sent. There are no virtual functions, so records must be handled by their
 * concrete type, and copying one into a KorbEventModel cuts off its own fields.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Engine {
// A forward declaration is enough, because Describe takes the fields by reference; the .cpp file
// brings in the serialization header.
class Fields;
}

namespace KorbEventSystem {

/// What every event has. All but the name is set when the event joins its batch.
struct KorbEventModel {
    // For monetization and ad SDK events the handlers set this; a behavior event must arrive with
    // it already filled in.
    std::string event_name;
    std::string time;
    int custom_local_event_id = 0;  ///< Counts from 1 in each stream and each run.
    std::int64_t milisecs_in_session = 0;

    void Describe(Engine::Fields& fields);
};

/// A launch, an ad shown or clicked, or a purchase.
struct KorbMonetizationEventModel : KorbEventModel {
    std::string ad_platform;
    std::string placement_key;
    std::string placement_id;
    std::string place;
    bool received_reward = false;
    // In the currency named by currency_code. A price of 0 cannot be told from no price.
    double price = 0;
    std::string currency_code;
    std::string product_id;
    std::string product_name;
    std::string service;
    // The payload taken out of the receipt for an iap, or the JSON text of a SubReceipt for a
    // subscription.
    std::string receipt;
    std::string order_number;

    void Describe(Engine::Fields& fields);
};

/// One step of the ad mediation's own work.
struct KorbAdSDKInternalEventModel : KorbEventModel {
    std::string ad_format;
    std::string ad_platform;
    std::string placement_key;
    std::string placement_id;
    int placement_order = 0;
    std::string error_code;
    // Holds the message given to TrackAdSDKInternalEvent, whatever the event, so text here does
    // not by itself mean a failure.
    std::string error_message;
    std::string place;
    std::string top_ready_placement_id;
    std::int64_t ms_interval_since_sdk_launch = 0;
    std::string try_play_result;
    int fillth_in_platform_since_launch = 0;
    int fillth_since_launch = 0;
    std::string ad_config;
    std::string request_ids;
    // Needs 64 bits: a 32-bit int of milliseconds overflows after about 24.8 days, and installs
    // are often older than that.
    std::int64_t retention_time = 0;
    bool received_reward = false;

    void Describe(Engine::Fields& fields);
};

/// Something that the player did. A big amount travels as a quantity and a unit, its power of 1000. Fields at their
/// default are not sent. Build one with KorbEventTrackHelper::Get.
struct KorbBehaviorEventModel : KorbEventModel {
    // The behavior handler does not work this out, as the ad SDK handler does for its own records,
    // so the model must bring it along.
    std::int64_t retention_time = 0;
    int user_eventdata_group = 0;
    std::string user_type;
    std::string current_map;
    // With the unit on the next line: 2.5 and unit 2 mean 2.5 times 1000 squared, or 2,500,000.
    // Set both from the same amount, or the value is off by powers of 1000.
    double current_cash_quantity = 0;
    int current_cash_unit = 0;
    double current_earning_quantity = 0;
    int current_earning_unit = 0;
    int current_officer_unit = 0;
    double current_officer_quantity = 0;
    int current_diamonds = 0;
    double angel_coefficient = 0;
    std::string from;
    int chapter = 0;
    std::int64_t chapter_use_time = 0;
    int business_id = 0;
    int unlock_times = 0;
    int customer_amount = 0;
    int reach_times = 0;
    int claim_times_milestone = 0;
    std::string business_status;
    double current_profitboost_quantity = 0;
    int current_profitboost_unit = 0;
    double officer_willbuy_quantity = 0;
    int officer_willbuy_unit = 0;
    double new_profitboost_quantity = 0;
    int new_profitboost_unit = 0;
    double new_officer_quantity = 0;
    int new_officer_unit = 0;
    int claim_times = 0;
    std::string claim_category;
    double claim_multiple_quantity = 0;
    int claim_multiple_unit = 0;
    std::string guide_moment;
    std::string expand_status;
    std::string ad_platform;
    std::string placement_id;
    std::string place;
    // The counterpart of received_reward in the other two models, under a different key.
    bool has_reward = false;
    int checkin_daily_id = 0;
    std::string checkin_reward_type;
    std::string checkin_page_status;
    std::string dailytask_type;
    std::string dailytask_status;
    // Text, unlike the other time fields of this struct, which are numbers.
    std::string refresh_time;
    int main_task_id = 0;
    int main_task_reward = 0;
    int question_id = 0;
    std::int64_t use_time = 0;
    int answer_type = 0;
    double question_reward_quantity = 0;
    int question_reward_unit = 0;
    std::int64_t play_time = 0;
    double extra_cash_quantity = 0;
    int extra_cash_unit = 0;
    int map_name = 0;
    int offline_time = 0;
    double offline_earning_quantity = 0;
    int offline_earning_unit = 0;
    bool is_double_reward = false;
    int doublecash_remain_time = 0;
    int doublecash_remain_time_update = 0;
    int doublespeed_remain_time = 0;
    int doublespeed_remain_time_update = 0;
    std::string skiptime_type;
    std::string incomeboost_type;
    std::string product_id;
    double dollar_price = 0;
    int throw_money_id = 0;
    int milestone_id = 0;
    std::string loading_ways;
    int gild_round = 0;
    int manager_id = 0;
    int upgrade_id = 0;
    double percent = 0;
    bool goldcoin_status = false;
    std::string method;
    int exchange_goldcoin_num = 0;
    int goldcoin_cost = 0;
    double gild_coefficient = 0;
    int gild_times = 0;
    int current_cash_express_num = 0;
    std::string reward_type;
    std::string upgrade_range;
    bool is_reset_to_claim = false;
    int current_goldcoin_num = 0;

    std::string ToString() const;

    void Describe(Engine::Fields& fields);
};

}  // namespace KorbEventSystem
