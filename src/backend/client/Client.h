#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "backend/client/AccountRecords.h"
#include "backend/client/CommunityRecords.h"
#include "backend/network/NetworkError.h"
#include "backend/user/WalletRecords.h"

/// One function for each operation of the backend. A failure is reported once and never retried; the caches are up to
/// date before `onSuccess` runs. Main thread only.
namespace VoskClient::Client {

using VoskUnityNetwork::RequestFail;
using VoskUnityNetwork::RequestSuccess;
using VoskUnityNetwork::VoskAPIOutput;

/// Configures the request layer with this name and the URLs of the settings.
void SetClientName(const std::string& name);

// The user.

/// Waits up to two seconds for the advertising id, then signs in. Reloads the user and the remote configuration.
void Login(RequestSuccess<LoginAPOutput> onSuccess, RequestFail onFail);
void LoginAfterFetchDeviceInfo(RequestSuccess<LoginAPOutput> onSuccess, RequestFail onFail);
void SyncTime(RequestSuccess<SyncTimeAPIOutput> onSuccess, RequestFail onFail);
void PostAppsflyerInfo(const std::string& appflyerInfo, RequestSuccess<AppflyerAPOutput> onSuccess, RequestFail onFail);

// These change the cached user at once, whatever becomes of the request.
void UpdateCurrentUserCategroy(const std::string& categroy, RequestSuccess<UpdateCurrentUserAPIOutput> onSuccess,
                               RequestFail onFail);
void UpdateCurrentUserInfo(const std::string& user_name, const std::string& email,
                           RequestSuccess<UpdateCurrentUserAPIOutput> onSuccess, RequestFail onFail);
void UpdateCurrentUserCustomGroup(const std::string& group, RequestSuccess<UpdateCurrentUserAPIOutput> onSuccess,
                                  RequestFail onFail);
void UpdateCurrentUserVIPState(int vipLevel, RequestSuccess<UpdateCurrentUserAPIOutput> onSuccess, RequestFail onFail);

// Purchases, coins and the wallet.

/// With `checkOnly` the backend checks the receipt and grants nothing.
void CommitIAPPurchase(const VoskIAPProductInfo& product, bool isDebugMode,
                       RequestSuccess<VoskShopPurchaseAPIOutput> onSuccess, RequestFail onFail, bool checkOnly = false);
void DeductCoins(std::int64_t coins, const std::string& reason, RequestSuccess<DeductCoinsOutput> onSuccess,
                 RequestFail onFail);
void WatchVideoForBonus(int coins, RequestSuccess<VideoBonusOutput> onSuccess, RequestFail onFail);
void RefreshRedeemAndWalletCard(RequestSuccess<WalletStatusOutput> onSuccess, RequestFail onFail);
void RedeemCard(const std::string& cardType, const std::string& worth, const std::string& curreny,
                RequestSuccess<RedeemCardOutput> onSuccess, RequestFail onFail);
void FetchWalletCardCode(int card_timestamp, RequestSuccess<VoskWalletCardItem> onSuccess, RequestFail onFail);

// Feedback.

void FeedbackMessage(const std::string& deviceModel, const std::string& message,
                     RequestSuccess<FeedbackMessageOutput> onSuccess, RequestFail onFail);
void FeedbackAllRecord(RequestSuccess<FeedbackAllRecordOutput> onSuccess, RequestFail onFail);
void FeedbackRefreshRecord(RequestSuccess<FeedbackRefreshOutput> onSuccess, RequestFail onFail);

// Game events and their leader boards.

void FetchGameEventInfo(RequestSuccess<EventFeedsOutput> onSuccess, RequestFail onFail);
void UpdateUserScoreInGameEvent(const std::string& event_id, const std::string& score_number_part,
                                const std::string& score_unit_part, RequestSuccess<UpdateScoreOutput> onSuccess,
                                RequestFail onFail, const std::optional<std::string>& sub_event_id = std::nullopt);
void FetchSpecificEventInfo(const std::string& event_id, RequestSuccess<EventCurrentEventInfo> onSuccess,
                            RequestFail onFail);
void CheckInEventWinner(const std::string& event_id, RequestSuccess<EventWinnerOutput> onSuccess, RequestFail onFail);
void ClaimEventReward(const std::string& eventId, RequestSuccess<VoskAPIOutput> onSuccess, RequestFail onFail);
void FetchLeaderBoardInfo(const std::string& event_id, RequestSuccess<LeaderBoardOutput> onSuccess, RequestFail onFail,
                          const std::optional<std::string>& sub_event_id = std::nullopt);
void FetchFacebookFriendsLeaderBoardInfo(const std::string& event_id, const std::string& authToken,
                                         RequestSuccess<FriendsLeaderBoardOutput> onSuccess, RequestFail onFail);

// Uploaded saves and social accounts.

// With an empty `authToken` or `snsId`, these three send nothing and call nothing.
void QueryUserSummaryData(const std::string& userName, const std::string& snsName, const std::string& authToken,
                          RequestSuccess<QueryUserDataOutput> onSuccess, RequestFail onFail);
void QueryUserFullData(const std::string& userName, const std::string& snsName, const std::string& authToken,
                       RequestSuccess<QueryUserDataOutput> onSuccess, RequestFail onFail);
void UploadUserData(const std::string& snsId, const std::string& userName, const UploadData& data,
                    RequestSuccess<UploadUserDataOutput> onSuccess, RequestFail onFail);

void UploadUserData(const nlohmann::ordered_json& data, RequestSuccess<VoskAPIOutput> onSuccess, RequestFail onFail);
void GetUserData(RequestSuccess<GetUserDataOutput> onSuccess, RequestFail onFail);
void BindSnsAccount(const std::string& snsName, const std::string& authToken, const std::string& name,
                    const std::string& userId, const UploadData& data, RequestSuccess<BindSnsAccountOutput> onSuccess,
                    RequestFail onFail);
void UnBindSnsAccount(RequestSuccess<UnBindSnsAccountOutput> onSuccess, RequestFail onFail);

}  // namespace VoskClient::Client
