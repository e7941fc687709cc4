/*
 * Drives the client's request functions against a recording backend, a simulated device and a
 * settable clock, and checks the request bytes, the caches and the log. A test sets up an answer
 * with backend.Answer, starts a call with Succeed() and Fail() or null callbacks, then collects
 * the request through OnlyRequest or the error through OnlyFailure. Calls are linked by the cached
 * user: sign-in stores an id there and later operations build their paths from it, so the order of
 * calls within a test matters. Restart() separates what was written to preferences from what lived
 * only in memory.
 */
#include <thread>

#include "backend/WireTest.h"
#include "backend/client/Client.h"
#include "backend/config/VoskConfigCache.h"
#include "backend/network/Demo.h"
#include "backend/network/NetworkManager.h"
#include "backend/network/VoskNetworkEventHelper.h"
#include "backend/user/VoskCardsDataCache.h"
#include "backend/user/VoskUserInfoCache.h"
#include "platform/Cipher.h"
#include "simulated/sdk/LocalDevice.h"

namespace VoskClient {
namespace {

using namespace std::chrono_literals;
using namespace Client;
using Engine::ParseJson;
using Platform::Cipher::Md5Hex;
using Simulated::LocalDevice;
using testing::HasSubstr;
using testing::StartsWith;
using VoskUnityNetwork::ErrorState;
using VoskUnityNetwork::NetworkError;

// A complete sign-in answer, with utc_time in milliseconds. Its 5 coins differ from a new user's
// balance, so OnCoinsChanged is raised, and enable_question is read back after a later answer that
// carries no remote_config.
constexpr const char* SignInAnswer =
    R"({"utc_time":1800000000000,"user":{"user_id":"u1","name":"Ann","coins":5},
        "remote_config":{"misc_config":{"enable_question":false}}})";

class BackendClient : public Testing::WireTest {
protected:
    // GoogleTest builds a new fixture for each test, so the Info filter is in place before each
    // body runs, whatever an earlier test left behind.
    BackendClient() { Platform::Log::SetFilter(Platform::Log::Level::Info); }

    // Looks the cache up on each call instead of keeping a reference, so that a test can go on
    // using it after Restart().
    static VoskUserInfoCache& Users() { return VoskUserInfoCache::Instance(); }

    // The lambda is generic, so one helper fits operations with different output types. It
    // captures the fixture, which therefore has to outlive the call.
    auto Succeed() {
        return [this](const auto& /*output*/) { ++successes; };
    }

    RequestFail Fail() {
        return [this](const NetworkError& error) { failures.push_back(error); };
    }

    // Settles first, so that a late second callback would still be counted. The exchange empties
    // the list, which lets one test check several failures in turn, and at(0) throws instead of
    // reading past the end when no failure came.
    NetworkError OnlyFailure() {
        Settle();
        EXPECT_EQ(successes, 0);
        EXPECT_EQ(failures.size(), 1U);
        return std::exchange(failures, {}).at(0);
    }

    // Not reset by the helpers, so OnlyFailure can be used only as long as nothing in the test has
    // succeeded.
    int successes = 0;
    std::vector<NetworkError> failures;
};

// Compares the whole body as text, because the access key is a hash over exactly these bytes: a
// reordered member or a changed null would alter it. The two-hour offset set here arrives as
// "timezone":2, and the remainder 3 of the device hash gives group_4.
TEST_F(BackendClient, SignInSendsTheseBytes) {
    preferences.SetString("simulated/device_id", "phone");
    preferences.SetString("simulated/advertising_id", "ad-id");
    clock.SetUtcOffset(2h);
    Login(nullptr, nullptr);
    // The clock moves after Login and before the update, so the timestamp shows the time of
    // sending and not of the call. The extra 1500us make 1.5 ms, which has to round to 2; cutting
    // the fraction off would give ...001.
    clock.Set(Platform::DateTime(1'800'000'000'000ms + 1500us));
    simulated.Update();

    // The MD5 of "phone" ends in "e87", which is 3 more than a multiple of 4.
    const std::string body =
        R"({"action":"sign_in","user":{"category":"Organic","media_source":"","af_channel":"","campaign_id":"",)"
        R"("ut":null,"custom_group":"group_4","name":"phone","country_code":"US","timezone":2},)"
        R"("device_info":{"message_name":null,"device_id":"phone","advertise_id":"ad-id","localizedModel":"",)"
        R"("device_model":"Desktop","os_TypeVersion":"Linux","needWuPower":"NO","platform":"Android"},)"
        R"("login_info":{"country_code":"US","device_id":"phone","device_model":"Desktop",)"
        R"("network_type":"ReachableViaLocalAreaNetwork","network_config":"","carrier":"","os_TypeVersion":"Linux"},)"
        R"("client_name":"Android_Orlamund","client_version":")" +
        appInfo.version + R"(","timestamp":1800000000002})";
    auto request = OnlyRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, body);
    // The key is the MD5 of the body followed by the hex MD5 of the salt, so it can be worked out
    // only once the body is final.
    EXPECT_EQ(request.target, "/user/no_user_id?accesskey=" + Md5Hex(body + Md5Hex(settings.Text("backend.salt"))));
    EXPECT_EQ(request.headers["Content-Type"], "application/json");
    EXPECT_EQ(request.headers["Client-Name"], "Android_Orlamund");
    EXPECT_EQ(request.headers["Client-Version"], appInfo.version);
}

// The caches raise their events before the caller's callback runs, so a callback can already read
// the new user and config from them. The log of names in heard fixes that order.
TEST_F(BackendClient, SignInFillsTheCachesFirstAndTheUserOutlastsARestart) {
    std::string heard;
    const auto first = Users().OnUserFirstLoaded.Subscribe([&] { heard += "first "; });
    const auto coins = Users().OnCoinsChanged.Subscribe([&] { heard += "coins "; });
    const auto config = VoskConfigCache::Instance().OnConfigReLoaded.Subscribe([&] { heard += "config "; });
    backend.Answer(SignInAnswer);
    LoginAfterFetchDeviceInfo([&](const LoginAPOutput&) { heard += "caller"; }, Fail());
    OnlyRequest();
    EXPECT_EQ(heard, "first coins config caller");

    // An answer whose user has no user_id still counts as a success but leaves the cached user
    // alone: after the restart the request goes out for u1 and Ann, not for nobody. The absent
    // remote_config likewise leaves the earlier setting in force.
    backend.Answer(R"({"utc_time":1800000000000,"user":{"name":"nobody"}})");
    LoginAfterFetchDeviceInfo(Succeed(), Fail());
    OnlyRequest();
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(VoskConfigCache::Instance().RemoteConfig().misc_config.enable_question);

    Restart();
    LoginAfterFetchDeviceInfo(nullptr, nullptr);
    const auto request = OnlyRequest();
    EXPECT_THAT(request.target, StartsWith("/user/u1?"));
    EXPECT_THAT(request.body, HasSubstr(R"("name":"Ann")"));

    // Deleting takes away the id but keeps the name, so the two have to be checked separately.
    Users().DeleteUserFromDevice();
    EXPECT_FALSE(Users().CurrentUser().user_id);
    EXPECT_TRUE(Users().CurrentUser().name);
}

// The stored text lacks its closing brace and holds a number where the id is text. Loading logs
// the problem and yields an empty id instead of throwing at the caller.
TEST_F(BackendClient, AnUnreadableStoredUserIsANewOne) {
    ExpectLog("deserilize local user info exception");
    preferences.SetString("unity_local_user_info", R"({"user_id":7)");
    EXPECT_EQ(Users().UserId(), "");
}

// An empty id is treated like an absent one, both when loaded from preferences and when it comes
// in an answer. The second round proves the latter: had Bob been accepted from the first answer,
// the name sent would no longer be Ann.
TEST_F(BackendClient, AnEmptyUserIdIsNoIdAtAll) {
    preferences.SetString("unity_local_user_info", R"({"user_id":"","name":"Ann"})");
    backend.Answer(R"({"utc_time":1800000000000,"user":{"user_id":"","name":"Bob"}})");
    for (int signIn = 0; signIn < 2; ++signIn) {
        LoginAfterFetchDeviceInfo(nullptr, nullptr);
        const auto request = OnlyRequest();
        EXPECT_THAT(request.target, StartsWith("/user/no_user_id?"));
        EXPECT_THAT(request.body, HasSubstr(R"("name":"Ann")"));
    }
}

// A silent service holds sign-in back for two seconds: nothing has left after 1.9, and by 2.1 the
// request is out with an empty advertise_id.
TEST_F(BackendClient, SignInWaitsTwoSecondsForTheAdvertisingIdAndHappensOnce) {
    auto& service = Platform::Use<LocalDevice>().advertisingIdService;
    service = LocalDevice::AdvertisingIdService::Silent;
    Login(nullptr, nullptr);
    Wait(1.9);
    EXPECT_TRUE(backend.Take().empty());
    Wait(0.2);
    EXPECT_THAT(OnlyRequest().body, HasSubstr(R"("advertise_id":"")"));

    // The service answering after the timeout must not set off a second sign-in for the same Login
    // call.
    service = LocalDevice::AdvertisingIdService::Answers;
    Step(2);
    EXPECT_TRUE(backend.Take().empty());

    // With the service absent, a new Login gets its request out without the test waiting out the
    // two seconds.
    service = LocalDevice::AdvertisingIdService::Missing;
    Login(nullptr, nullptr);
    OnlyRequest();
}

// Each answer arrives with status 200, so the failure comes from reading the body and not from the
// transfer. The user id has to stay empty even where the answer holds a well-formed user, which
// means that an answer is judged as a whole before the caches are touched.
TEST_F(BackendClient, AnAnswerThatCannotBeUsedIsOneFailureAndChangesNothing) {
    // The cases go from text that is no JSON, through JSON of the wrong shape, to single values
    // out of range. For instance, 1800000000 is a time in seconds, which read as milliseconds
    // falls in January 1970, and 3000000000 coins exceed the 2147483647 of a signed 32-bit
    // integer. The last case pairs a plain user with a remote_config that cannot be used.
    const std::string answers[] = {
        "",
        "<html>\xff",
        "null",
        "[]",
        "{}",
        std::string(5000, '['),
        R"({"utc_time":0})",
        R"({"utc_time":-5})",
        R"({"utc_time":1800000000})",
        R"({"utc_time":"1800000000000"})",
        R"({"utc_time":9223372036854775807})",
        R"({"utc_time":1800000000000,"user":{"user_id":7}})",
        R"({"utc_time":1800000000000,"user":{"user_id":"u1","coins":3000000000}})",
        R"({"utc_time":1800000000000,"user":{"user_id":"u1"},"remote_config":{"bonus_config":{"time_skip":{}}}})",
    };
    for (const std::string& answer : answers) {
        // Cuts the trace to 100 characters, since one of the answers is 5000 brackets long.
        SCOPED_TRACE(answer.substr(0, 100));
        backend.Answer(answer);
        LoginAfterFetchDeviceInfo(Succeed(), Fail());
        EXPECT_EQ(OnlyFailure().code, 200);
        EXPECT_EQ(Users().UserId(), "");
    }
    // Time sync needs utc_time as well, so an empty object is a failure there too.
    backend.Answer("{}");
    SyncTime(Succeed(), Fail());
    OnlyFailure();
}

// Goes through four ways to fail: an error status, an abort, a refused connection and a server
// whose certificate is not accepted. Each has to reach the fail callback exactly once.
TEST_F(BackendClient, ATransferThatFailsIsOneFailureThatSaysWhy) {
    std::string reported;
    VoskUnityNetwork::VoskNetworkEventHelper::Instance().EventLogger = [&](auto&, auto&, auto& value) {
        reported = value;
    };
    backend.Answer("boom", 500);
    SyncTime(Succeed(), Fail());
    OnlyFailure();
    // The reported value joins the operation's name, the state, the status code, the reason phrase
    // and the answer's body.
    EXPECT_EQ(reported, "SyncTimeAPIOperation-Req State:Error, Code:500, msg:Internal Server Error:boom");

    SyncTime(Succeed(), Fail());
    VoskUnityNetwork::NetworkManager::Instance().AbortAll();
    EXPECT_EQ(OnlyFailure().state, ErrorState::Aborted);

    // Without a connection there is no HTTP status, hence Code:0.
    UseBackend(Testing::RefusingUrl);
    SyncTime(Succeed(), Fail());
    EXPECT_THAT(OnlyFailure().ToString(), StartsWith("Req State:Error, Code:0, msg:Request Finished with Error! "));

    // The request must not reach this server at all: the certificate check comes before any
    // request is sent, so neither path nor body is given away.
    Testing::RecordingServer impostor(folder.Path());
    UseBackend(impostor.Url());
    SyncTime(Succeed(), Fail());
    EXPECT_THAT(OnlyFailure().message, HasSubstr("certificate"));
    EXPECT_TRUE(impostor.Take().empty());
}

// Runs on real time, because the timeout is that of a real socket. An Update that blocked until
// the timeout would end the loop after a frame or two; more than 20 frames of at least 10 ms each
// show that it returns at once.
TEST_F(BackendClient, FramesGoOnWhileASilentServerTimesOut) {
    const Testing::SilentServer silent;
    UseBackend(silent.Url());
    SyncTime(Succeed(), Fail());
    int frames = 0;
    for (; failures.empty(); ++frames) {
        http.Update();
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_GT(frames, 20);
    EXPECT_EQ(OnlyFailure().state, ErrorState::TimedOut);
}

// RestartWorld leaves the client name unset. The call then throws straight away instead of using
// the fail callback, and no request is left behind.
TEST_F(BackendClient, NothingIsSentWithoutAClientName) {
    RestartWorld();
    EXPECT_THROW(SyncTime(Succeed(), Fail()), std::logic_error);
    EXPECT_TRUE(http.Idle());
}

// A user id comes from outside and must not change the route. With no user the last segment is
// simply empty here, unlike sign-in, which writes no_user_id.
TEST_F(BackendClient, AUserIdIsAlwaysOneSegment) {
    FeedbackAllRecord(nullptr, nullptr);
    EXPECT_EQ(OnlyRequest().target, "/kvq/user_feedback/all_record/");

    // Percent-encoding normally leaves dots as they are, but a segment of just ".." means the
    // parent path, so it is encoded in full. In "../a" the encoded slash is enough, because the
    // segment is then no longer "..".
    for (const auto& [id, segment] : {std::pair{"../a?b#c d", "..%2Fa%3Fb%23c%20d"}, {"..", "%2E%2E"}}) {
        Users().ReloadUser(VoskUser{.user_id = id});
        SyncTime(nullptr, nullptr);
        EXPECT_EQ(OnlyRequest().target, std::string("/kvq/sync_time/") + segment);
    }
}

// Pins method, path and members for one operation after another. The callbacks are mostly null, as
// only the outgoing request counts.
TEST_F(BackendClient, EveryOperationHasItsRouteAndMembers) {
    Users().ReloadUser(VoskUser{.user_id = "u1"});
    // The body is appended to the compared text, so a GET that carried one would fail.
    const auto expectGet = [this](const std::string& target) {
        const auto request = OnlyRequest();
        EXPECT_EQ(request.method + " " + request.target + request.body, "GET " + target);
    };
    // The opening has to be followed directly by client_name, so it must list the operation's own
    // members completely and in order. An empty opening means that the operation adds none.
    const auto expectPost = [this](const std::string& path, const std::string& opening) {
        const auto request = OnlyRequest();
        EXPECT_THAT(request.method + " " + request.target, StartsWith("POST " + path + "?accesskey="));
        EXPECT_THAT(request.body, StartsWith("{" + opening + R"("client_name")"));
    };

    PostAppsflyerInfo("{}", nullptr, nullptr);
    expectPost("/user/u1", R"("action":"update_appsflyer_info","appsflyer_info":"{}",)");
    UpdateCurrentUserCategroy("Paid", nullptr, nullptr);
    expectPost("/user/u1", R"("action":"update_user","user":{"user_id":"u1","name":null,"user_name":null,"coins":0,)"
                           R"("country_code":null,"email":null,"device_token":null,"ut":null,"first_signup_user":0,)"
                           R"("custom_group":null,"vip_user":0,"timezone":0,"category":"Paid"},)");
    // Five billion does not fit into 32 bits, so the amount has to stay 64 bits wide up to the
    // JSON.
    DeductCoins(5'000'000'000, "why", nullptr, nullptr);
    expectPost("/coins/cost/u1", R"("cost_coins":5000000000,"reason":"why",)");
    WatchVideoForBonus(3, nullptr, nullptr);
    expectPost("/bonus/video_bonus/u1", R"("game_reward":3,)");
    RefreshRedeemAndWalletCard(nullptr, nullptr);
    expectPost("/wallet/refresh_status/u1", "");
    RedeemCard("gift", "5", "USD", nullptr, nullptr);
    expectPost("/wallet/claim_card/u1", R"("currency":"USD","worth":"5","card_type":"gift",)");
    FetchWalletCardCode(7, nullptr, nullptr);
    expectPost("/wallet/get_code/u1", R"("card_timestamp":7,)");

    FeedbackMessage("model", "hi", nullptr, nullptr);
    expectPost("/kvq/user_feedback/input/u1", R"("device_model":"model","message":"hi",)");
    FeedbackRefreshRecord(nullptr, nullptr);
    expectGet("/kvq/user_feedback/refresh_record/u1");

    FetchGameEventInfo(nullptr, nullptr);
    expectGet("/kvq/game_event/event_feeds/u1");
    UpdateUserScoreInGameEvent("e", "1.5", "2", nullptr, nullptr);
    expectPost("/kvq/game_event/update_score/u1",
               R"("event_id":"e","score_number_part":"1.5","score_unit_part":"2","sub_event_id":null,)");
    FetchSpecificEventInfo("e&f", nullptr, nullptr);
    expectGet("/kvq/game_event/specific_event/u1?event_id=e%26f");
    CheckInEventWinner("e", nullptr, nullptr);
    expectGet("/kvq/game_event/check_is_event_winner/u1?event_id=e");
    ClaimEventReward("e", nullptr, nullptr);
    expectPost("/kvq/game_event/get_leader_board_reward/u1", R"("event_id":"e",)");
    FetchLeaderBoardInfo("e", nullptr, nullptr, "s");
    expectGet("/kvq/game_event/leader_board/u1?event_id=e&sub_event_id=s");
    FetchFacebookFriendsLeaderBoardInfo("e", "t", nullptr, nullptr);
    expectPost("/kvq/game_event/facebook_friends_leader_board/u1", R"("auth_token":"t","event_id":"e",)");

    // An empty token or SNS id stops these two calls before anything is sent.
    QueryUserFullData("n", "s", "", Succeed(), Fail());
    UploadUserData("", "n", {}, Succeed(), Fail());
    EXPECT_TRUE(http.Idle());
    QueryUserSummaryData("a b", "s", "t", nullptr, nullptr);
    expectGet("/user_data/query_data_device_by_sns/u1?name=a%20b&sns_name=s&auth_token=t");
    QueryUserFullData("n", "s", "t", nullptr, nullptr);
    expectGet("/user_data/u1?name=n&sns_name=s&auth_token=t");
    UploadUserData("id", "n", {.content = "c"}, nullptr, nullptr);
    expectPost("/user_data/upload_user_data/u1", R"("sns_id":"id","name":"n","data":{"summary":null,"content":"c"},)");
    // This overload takes parsed JSON and goes to another route than the one with an SNS id. The
    // value is nested as it is, [1], and not as quoted text.
    UploadUserData(ParseJson("[1]"), nullptr, nullptr);
    expectPost("/kvq/user/upload_user_data/u1", R"("data":[1],)");
    GetUserData(nullptr, nullptr);
    expectGet("/kvq/user/user_data/u1");
    // The path uses the id passed in, "u/2", and not the cached u1.
    BindSnsAccount("s", "t", "n", "u/2", {}, nullptr, nullptr);
    expectPost("/user/bind_sns_account_upload_user_data/u%2F2",
               R"("action":"bind_sns_account","sns_name":"s","auth_token":"t","name":"n",)"
               R"("data":{"summary":null,"content":null},)");
    UnBindSnsAccount(nullptr, nullptr);
    expectPost("/user/u1", R"("action":"unbind_sns_account",)");
}

// The seal in sec is the MD5 of the prefix, the receipt, the product id and the flag as a word, so
// the first round hashes the prefix followed by "Rgemsfalse".
TEST_F(BackendClient, APurchaseIsSealedAndItsCoinsStayInMemory) {
    const VoskIAPProductInfo product{.productId = "gems",
                                     .transactionId = "t1",
                                     .price = "$1",
                                     .base64Receipt = "R",
                                     .packageName = "app",
                                     .purchaseToken = "T"};
    backend.Answer(R"({"user":{"user_id":"u1","coins":9}})");
    // One flag serves as both debug mode and check-only, so the two rounds cover both routes and
    // both values of is_sandbox. The second round still expects no_user_id: the u1 in the first
    // answer is not taken over.
    for (const bool flag : {false, true}) {
        CommitIAPPurchase(product, /*isDebugMode=*/flag, nullptr, nullptr, /*checkOnly=*/flag);
        const auto request = OnlyRequest();
        const std::string sec = Md5Hex(fmt::format("{}Rgems{}", settings.Text("backend.purchase_prefix"), flag));
        EXPECT_THAT(request.target,
                    StartsWith(flag ? "/shop/purchase/iap_check_only/no_user_id?" : "/shop/purchase/no_"));
        EXPECT_THAT(request.body,
                    StartsWith(fmt::format(
                        R"({{"purchase_data":{{"data":"R","udid":"gems","is_sandbox":"{}","sec":"{}"}},"sku":null,)"
                        R"("purchase_method":"cash","product_id":"gems","transaction_id":"t1","language":"CN",)"
                        R"("price":"$1","package_name":"app","purchase_token":"T",)",
                        flag, sec)));
    }
    // The coins from the answer are visible in the cache, while nothing about the user has been
    // written to preferences.
    EXPECT_EQ(Users().CurrentUser().coins, 9);
    EXPECT_FALSE(preferences.HasKey("unity_local_user_info"));
}

// The card offered in USD is stored as EUR, the first available currency. The fetched code is
// matched by card_timestamp, so card 7 gets it and card 8 stays empty.
TEST_F(BackendClient, TheWalletPricesCardsInTheFirstCurrencyAndTakesACardsCode) {
    backend.Answer(R"({"available_currency_list":[{"currency":"EUR"}],"card_list":[{"currency":"USD"}],
                       "wallet":{"redeemed_card_list":[{"card_timestamp":7},{"card_timestamp":8}]}})");
    RefreshRedeemAndWalletCard(nullptr, nullptr);
    Settle();
    backend.Answer(R"({"card_timestamp":7,"claim_code":"C"})");
    FetchWalletCardCode(7, nullptr, nullptr);
    Settle();

    const auto& cards = VoskCardsDataCache::Instance();
    EXPECT_EQ(cards.redeemCards.at(0).currency, "EUR");
    EXPECT_EQ(cards.wallet.redeemed_card_list.at(0).claim_code, "C");
    EXPECT_EQ(cards.wallet.redeemed_card_list.at(1).claim_code, "");
}

TEST_F(BackendClient, TheDemoAsksForTheTimeUnderItsOwnName) {
    // The demo reads its address from this setting, so it must be set before the component is
    // added and stepped.
    settings.SetText("backend.production_url", backend.Url());
    backend.Answer(R"({"utc_time":1800000000000})");
    GetWorld().Persistent().CreateChild("Demo").AddComponent<VoskUnityNetwork::Demo>();
    Step();
    auto request = OnlyRequest();
    EXPECT_EQ(request.target, "/kvq/sync_time/Quorvale_Hq7Lw2Tn5D");
    EXPECT_EQ(request.headers["Client-Name"], "iOS_Quorvale");
    EXPECT_TRUE(Logged("returned utc time: 1800000000000"));
}

// The three answers lead through different logging paths: a parsed success, an error status whose
// body is reported, and broken JSON with status 200.
TEST_F(BackendClient, NoKeyTokenOrReceiptReachesTheLog) {
    const std::pair<std::string, int> answers[] = {
        {R"({"utc_time":1800000000000,"user":{"user_id":"u1","device_token":"SECRET"},"claim_code":"SECRET",
             "remote_config":{"video_config":{"sdk_config":{"admob":{"app_id":"SECRET","api_key":"SECRET"}}},
                              "ow_config":{"offerwall_list":{"a":{"client_secret":"SECRET"}}}}})",
         200},
        {R"({"detail":"bad token SECRET"})", 403},
        {R"({"purchase_token":"SECRET)", 200},
    };
    for (const auto& [body, status] : answers) {
        backend.Answer(body, status);
        LoginAfterFetchDeviceInfo(nullptr, nullptr);
        CommitIAPPurchase({.productId = "gems", .base64Receipt = "SECRET", .purchaseToken = "SECRET"}, false, nullptr,
                          nullptr);
        // The ampersand makes sure that the whole token is masked, and not just the part before a
        // separator.
        QueryUserFullData("n", "s", "a&SECRET", nullptr, nullptr);
        BindSnsAccount("s", "SECRET", "n", "u1", {}, nullptr, nullptr);
        Settle();
    }
    // A failed connection has an error text of its own, which must not carry the token either.
    UseBackend(Testing::RefusingUrl);
    QueryUserFullData("n", "s", "SECRET", nullptr, nullptr);
    Settle();

    // These two lines prove that requests were logged at all; without them the search for SECRET
    // would also pass on an empty log.
    EXPECT_TRUE(Logged(R"("product_id":"gems")"));
    EXPECT_TRUE(Logged("?name=n&sns_name=s&auth_token=***"));
    EXPECT_FALSE(Logged("SECRET"));
    // In a POST target the text after the first equals sign is the access key. GET targets are
    // skipped because their first value is an ordinary parameter.
    for (const auto& request : backend.Take()) {
        if (request.method != "POST") continue;
        EXPECT_FALSE(Logged(request.target.substr(request.target.find('=') + 1)));
    }
}

}  // namespace
}  // namespace VoskClient
