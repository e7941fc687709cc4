#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "backend/client/Client.h"
#include "backend/client/Operations.h"
#include "backend/user/VoskUserInfoCache.h"
#include "engine/fields/Json.h"
#include "platform/net/HttpClient.h"

namespace VoskClient::Client {
namespace {

using namespace Operations;
using Engine::Fields;
using Platform::EscapeUrlComponent;

std::string FeedbackRoute(std::string_view action) {
    return fmt::format("/kvq/user_feedback/{}/{}", action, BareUserSegment());
}

std::string EventRoute(std::string_view action) {
    return fmt::format("/kvq/game_event/{}/{}", action, UserSegment());
}

std::string EventRoute(std::string_view action, const std::string& eventId) {
    return fmt::format("{}?event_id={}", EventRoute(action), EscapeUrlComponent(eventId));
}

std::string SnsQuery(const std::string& userName, const std::string& snsName, const std::string& authToken) {
    return fmt::format("?name={}&sns_name={}&auth_token={}", EscapeUrlComponent(userName), EscapeUrlComponent(snsName),
                       EscapeUrlComponent(authToken));
}

}  // namespace

void FeedbackMessage(const std::string& deviceModel, const std::string& message,
                     RequestSuccess<FeedbackMessageOutput> onSuccess, RequestFail onFail) {
    const auto body = [&](Fields& fields) {
        fields.Computed("device_model", deviceModel);
        fields.Computed("message", message);
    };
    Post("FeedbackMessageOperation", FeedbackRoute("input"), body, onSuccess, onFail);
}

void FeedbackAllRecord(RequestSuccess<FeedbackAllRecordOutput> onSuccess, RequestFail onFail) {
    Get("FeedbackAllRecordOperation", FeedbackRoute("all_record"), onSuccess, onFail);
}

void FeedbackRefreshRecord(RequestSuccess<FeedbackRefreshOutput> onSuccess, RequestFail onFail) {
    Get("FeedbackRefreshOperation", FeedbackRoute("refresh_record"), onSuccess, onFail);
}

void FetchGameEventInfo(RequestSuccess<EventFeedsOutput> onSuccess, RequestFail onFail) {
    Get("EventFeedsOperation", EventRoute("event_feeds"), onSuccess, onFail);
}

void UpdateUserScoreInGameEvent(const std::string& event_id, const std::string& score_number_part,
                                const std::string& score_unit_part, RequestSuccess<UpdateScoreOutput> onSuccess,
                                RequestFail onFail, const std::optional<std::string>& sub_event_id) {
    const auto body = [&](Fields& fields) {
        fields.Computed("event_id", event_id);
        fields.Computed("score_number_part", score_number_part);
        fields.Computed("score_unit_part", score_unit_part);
        fields.Computed("sub_event_id", sub_event_id);
    };
    Post("UpdateScoreOperation", EventRoute("update_score"), body, onSuccess, onFail);
}

void FetchSpecificEventInfo(const std::string& event_id, RequestSuccess<EventCurrentEventInfo> onSuccess,
                            RequestFail onFail) {
    Get("SpecificEventOperation", EventRoute("specific_event", event_id), onSuccess, onFail);
}

void CheckInEventWinner(const std::string& event_id, RequestSuccess<EventWinnerOutput> onSuccess, RequestFail onFail) {
    Get("EventWinnerOperation", EventRoute("check_is_event_winner", event_id), onSuccess, onFail);
}

void ClaimEventReward(const std::string& eventId, RequestSuccess<VoskAPIOutput> onSuccess, RequestFail onFail) {
    const auto body = [&](Fields& fields) { fields.Computed("event_id", eventId); };
    Post("ClaimEventRewardOperation", EventRoute("get_leader_board_reward"), body, onSuccess, onFail);
}

void FetchLeaderBoardInfo(const std::string& event_id, RequestSuccess<LeaderBoardOutput> onSuccess, RequestFail onFail,
                          const std::optional<std::string>& sub_event_id) {
    std::string route = EventRoute("leader_board", event_id);
    if (sub_event_id) route += "&sub_event_id=" + EscapeUrlComponent(*sub_event_id);
    Get("LeaderBoardOperation", route, onSuccess, onFail);
}

void FetchFacebookFriendsLeaderBoardInfo(const std::string& event_id, const std::string& authToken,
                                         RequestSuccess<FriendsLeaderBoardOutput> onSuccess, RequestFail onFail) {
    const auto body = [&](Fields& fields) {
        fields.Computed("auth_token", authToken);
        fields.Computed("event_id", event_id);
    };
    Post("FriendsLeaderBoardOperation", EventRoute("facebook_friends_leader_board"), body, onSuccess, onFail);
}

void QueryUserSummaryData(const std::string& userName, const std::string& snsName, const std::string& authToken,
                          RequestSuccess<QueryUserDataOutput> onSuccess, RequestFail onFail) {
    if (authToken.empty()) return;
    const std::string route = "/user_data/query_data_device_by_sns/" + UserSegment();
    Get("QueryUserSummaryDataOperation", route + SnsQuery(userName, snsName, authToken), onSuccess, onFail);
}

void QueryUserFullData(const std::string& userName, const std::string& snsName, const std::string& authToken,
                       RequestSuccess<QueryUserDataOutput> onSuccess, RequestFail onFail) {
    if (authToken.empty()) return;
    const std::string route = "/user_data/" + UserSegment();
    Get("QueryUserFullDataOperation", route + SnsQuery(userName, snsName, authToken), onSuccess, onFail);
}

void UploadUserData(const std::string& snsId, const std::string& userName, const UploadData& data,
                    RequestSuccess<UploadUserDataOutput> onSuccess, RequestFail onFail) {
    if (snsId.empty()) return;
    const auto body = [&](Fields& fields) {
        fields.Computed("sns_id", snsId);
        fields.Computed("name", userName);
        fields.Computed("data", data);
    };
    Post("UploadSnsUserDataOperation", "/user_data/upload_user_data/" + UserSegment(), body, onSuccess, onFail);
}

void UploadUserData(const Engine::JsonValue& data, RequestSuccess<VoskAPIOutput> onSuccess, RequestFail onFail) {
    const auto body = [&](Fields& fields) { fields.Computed("data", data); };
    Post("UploadUserDataOperation", "/kvq/user/upload_user_data/" + UserSegment(), body, onSuccess, onFail);
}

void GetUserData(RequestSuccess<GetUserDataOutput> onSuccess, RequestFail onFail) {
    Get("GetUserDataOperation", "/kvq/user/user_data/" + UserSegment(), onSuccess, onFail);
}

void BindSnsAccount(const std::string& snsName, const std::string& authToken, const std::string& name,
                    const std::string& userId, const UploadData& data, RequestSuccess<BindSnsAccountOutput> onSuccess,
                    RequestFail onFail) {
    const auto body = [&](Fields& fields) {
        fields.Computed("action", "bind_sns_account");
        fields.Computed("sns_name", snsName);
        fields.Computed("auth_token", authToken);
        fields.Computed("name", name);
        fields.Computed("data", data);
    };
    const auto reload = [](const BindSnsAccountOutput& output) {
        VoskUserInfoCache::Instance().ReloadUser(output.user);
    };
    const std::string route = "/user/bind_sns_account_upload_user_data/" + PathSegment(userId);
    Post("BindSnsAccountOperation", route, body, After(reload, onSuccess), onFail);
}

void UnBindSnsAccount(RequestSuccess<UnBindSnsAccountOutput> onSuccess, RequestFail onFail) {
    const auto body = [](Fields& fields) { fields.Computed("action", "unbind_sns_account"); };
    Post("UnBindSnsAccountOperation", "/user/" + UserSegment(), body, onSuccess, onFail);
}

}  // namespace VoskClient::Client
