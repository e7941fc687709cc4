#include "backend/client/CommunityRecords.h"

#include <nlohmann/json.hpp>

#include "engine/fields/Json.h"

namespace VoskClient {

void FeedbackMessageOutput::Describe(Engine::Fields& fields) {
    fields.Optional("state", state);
}

void FeedbackRecord::Describe(Engine::Fields& fields) {
    fields.Optional("message", message);
    fields.Optional("timestamp", timestamp);
    fields.Optional("message_type", message_type);
    fields.Optional("record_status", record_status);
}

void FeedbackAllRecordOutput::Describe(Engine::Fields& fields) {
    fields.Optional("all_record", all_record);
}

void FeedbackRefreshOutput::Describe(Engine::Fields& fields) {
    fields.Optional("red_point", red_point);
}

void EventCurrentEventInfo::Describe(Engine::Fields& fields) {
    fields.Optional("event_id", event_id);
    fields.Optional("start_timestamp", start_timestamp);
    fields.Optional("deadline_timestamp", deadline_timestamp);
    fields.Optional("title", title);
    fields.Optional("desc", desc);
    fields.Optional("status", status);
}

void EventFeedsOutput::Describe(Engine::Fields& fields) {
    fields.Optional("current_event", current_event);
    fields.Optional("finished_event", finished_event);
}

void EventUserRecordInfo::Describe(Engine::Fields& fields) {
    fields.Optional("user_id", user_id);
    fields.Optional("score_number_part", score_number_part);
    fields.Optional("score_unit_part", score_unit_part);
    fields.Optional("event_id", event_id);
    fields.Optional("has_got_reward", has_got_reward);
}

void UpdateScoreOutput::Describe(Engine::Fields& fields) {
    fields.Optional("is_new_high_score", is_new_high_score);
    fields.Optional("user_record", user_record);
}

void EventWinnerOutput::Describe(Engine::Fields& fields) {
    fields.Optional("is_winner", is_winner);
    fields.Optional("has_got_reward", has_got_reward);
    fields.Optional("rank", rank);
}

void LeaderBoardTopListInfo::Describe(Engine::Fields& fields) {
    fields.Optional("user_id", user_id);
    fields.Optional("user_name", user_name);
    fields.Optional("piture_url", piture_url);
    fields.Optional("reward_detail", reward_detail);
    fields.Optional("rank", rank);
    fields.Optional("score_number_part", score_number_part);
    fields.Optional("score_unit_part", score_unit_part);
    fields.Optional("vip_user", vip_user);
    fields.Optional("country_code", country_code);
    fields.Optional("sns_id", sns_id);
}

void LeaderBoardOutput::Describe(Engine::Fields& fields) {
    fields.Optional("top_list", top_list);
    fields.Optional("nearby_list", nearby_list);
    fields.Optional("user_rank", user_rank);
    fields.Optional("total_player_count", total_player_count);
}

void FriendsLeaderBoardOutput::Describe(Engine::Fields& fields) {
    fields.Optional("friends_list", friends_list);
    fields.Optional("user_rank", user_rank);
    fields.Optional("total_player_count", total_player_count);
}

void UserSummaryData::Describe(Engine::Fields& fields) {
    fields.Optional("Coins", Coins);
    fields.Optional("Cola", Cola);
    fields.Optional("LastSaveTimestamp", LastSaveTimestamp);
    fields.Optional("SeasonIndex", SeasonIndex);
    fields.Optional("ReachedGoalCount", ReachedGoalCount);
}

void UploadData::Describe(Engine::Fields& fields) {
    fields.Optional("summary", summary);
    fields.Optional("content", content);
}

void UploadUserDataOutput::Describe(Engine::Fields& fields) {
    fields.Optional("message", message);
}

void GetUserDataOutput::Describe(Engine::Fields& fields) {
    fields.Optional("is_Purchase_NoAds", is_Purchase_NoAds);
    fields.Optional("store_ui_param_index", store_ui_param_index);
}

void BindSnsAccountOutput::Describe(Engine::Fields& fields) {
    fields.Optional("user", user);
}

void UnBindSnsAccountOutput::Describe(Engine::Fields& fields) {
    fields.Optional("result", result);
}

void QueryUserDataOutput::Describe(Engine::Fields& fields) {
    Engine::JsonValue value = Engine::ParseJson(data);
    fields.Optional("user", user);
    fields.Optional("data", value);
    if (fields.Reading()) data = Engine::PrintJson(value);
}

}  // namespace VoskClient
