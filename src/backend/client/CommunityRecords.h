#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/user/VoskUser.h"

// The records of feedback, game events and their leader boards, uploaded saves and social accounts.

namespace VoskClient {

namespace FeedbackConstant {
inline constexpr std::string_view RECORD_STATUS_SENDING = "sending";
inline constexpr std::string_view RECORD_STATUS_SUCCEED = "succeed";
inline constexpr std::string_view RECORD_STATUS_FAILED = "failed";
inline constexpr std::string_view FEEBACK_MSG_SUCCEED = "succeed";
inline constexpr std::string_view MSG_TYPE_FEEDBACK = "feedback";
inline constexpr std::string_view MSG_TYPE_REPLY = "reply";
}  // namespace FeedbackConstant

struct FeedbackMessageOutput {
    std::string state;

    void Describe(Engine::Fields& fields);
};

struct FeedbackRecord {
    std::string message;
    std::int64_t timestamp = 0;
    std::string message_type;
    std::string record_status;

    void Describe(Engine::Fields& fields);
};

struct FeedbackAllRecordOutput {
    std::vector<FeedbackRecord> all_record;

    void Describe(Engine::Fields& fields);
};

struct FeedbackRefreshOutput {
    bool red_point = false;

    void Describe(Engine::Fields& fields);
};

struct EventCurrentEventInfo {
    std::string event_id;
    std::int64_t start_timestamp = 0;
    std::int64_t deadline_timestamp = 0;
    std::string title;
    std::string desc;
    std::string status;

    void Describe(Engine::Fields& fields);
};

struct EventFeedsOutput {
    std::optional<EventCurrentEventInfo> current_event;
    std::optional<EventCurrentEventInfo> finished_event;

    void Describe(Engine::Fields& fields);
};

struct EventUserRecordInfo {
    std::string user_id;
    std::string score_number_part;
    std::string score_unit_part;
    std::string event_id;
    int has_got_reward = 0;

    void Describe(Engine::Fields& fields);
};

struct UpdateScoreOutput {
    bool is_new_high_score = false;
    std::optional<EventUserRecordInfo> user_record;

    void Describe(Engine::Fields& fields);
};

struct EventWinnerOutput {
    bool is_winner = false;
    int has_got_reward = 0;
    int rank = 0;

    void Describe(Engine::Fields& fields);
};

struct LeaderBoardTopListInfo {
    std::string user_id;
    std::string user_name;
    std::string piture_url;
    std::string reward_detail;
    int rank = 0;
    std::string score_number_part;
    std::string score_unit_part;
    int vip_user = 0;
    std::string country_code;
    std::string sns_id;

    void Describe(Engine::Fields& fields);
};

struct LeaderBoardOutput {
    std::vector<LeaderBoardTopListInfo> top_list;
    std::vector<LeaderBoardTopListInfo> nearby_list;
    int user_rank = 0;
    int total_player_count = 0;

    void Describe(Engine::Fields& fields);
};

struct FriendsLeaderBoardOutput {
    std::vector<LeaderBoardTopListInfo> friends_list;
    int user_rank = 0;
    int total_player_count = 0;

    void Describe(Engine::Fields& fields);
};

struct UserSummaryData {
    int Coins = 0;
    int Cola = 0;
    std::int64_t LastSaveTimestamp = 0;
    int SeasonIndex = 0;
    int ReachedGoalCount = 0;

    void Describe(Engine::Fields& fields);
};

struct UploadData {
    std::optional<UserSummaryData> summary;
    std::optional<std::string> content;

    void Describe(Engine::Fields& fields);
};

struct UploadUserDataOutput {
    std::string message;

    void Describe(Engine::Fields& fields);
};

struct QueryUserDataOutput {
    std::optional<VoskUser> user;
    std::string data = "null";  ///< Any JSON value, as text.

    void Describe(Engine::Fields& fields);
};

struct GetUserDataOutput {
    bool is_Purchase_NoAds = false;
    int store_ui_param_index = 0;

    void Describe(Engine::Fields& fields);
};

struct BindSnsAccountOutput {
    std::optional<VoskUser> user;

    void Describe(Engine::Fields& fields);
};

struct UnBindSnsAccountOutput {
    std::string result;

    bool IsSuccess() const { return result == "OK"; }

    void Describe(Engine::Fields& fields);
};

}  // namespace VoskClient
