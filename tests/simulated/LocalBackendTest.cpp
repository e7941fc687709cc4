/*
 * Tests the local backend from both sides: through the game's own client, and with hand-made
 * requests whose HTTP status is checked. Requests only finish while the test settles or steps, so
 * each check on an answer comes after one of these. The later tests start from the bare platform
 * instead, because they look at how the services decide on a backend and what they report when it
 * cannot start.
 */
#include "backend/client/Client.h"
#include "backend/config/VoskConfigCache.h"
#include "backend/events/delivery/SimpleEncryption.h"
#include "backend/network/VoskClientRequest.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "backend/user/VoskUserInfoCache.h"
#include "foundation/records/OfferRecords.h"
#include "simulated/backend/LocalBackend.h"
#include "support/game/GameCodeTest.h"

namespace Simulated {
namespace {

using namespace std::chrono_literals;
using namespace VoskClient;
using KorbEventSystem::SimpleEncryption::EncryptString;
using Platform::HttpMethod;

// The base is constructed before the server member, so the backend has to be provided by then.
class LocalServer : public Testing::GameCodeTest {
protected:
    LocalServer() { Client::SetClientName("Android_Orlamund"); }

    // Passed as the error callback, it turns any refused call into a failure but lets the test go
    // on, so one run shows all of them.
    static void Unexpected(const VoskUnityNetwork::NetworkError& error) { ADD_FAILURE() << error.ToString(); }

    // The callback writes to a local variable, so the request must be settled before this returns.
    // The result stays 0 if no answer sets it.
    int Status(HttpMethod method, const std::string& target, const std::string& body = {}) {
        int status = 0;
        Platform::HttpClient client;
        client.Send({method, server.Url() + target, {{"Content-Type", "application/json"}}, body},
                    [&](const Platform::HttpResponse& response) { status = response.status; });
        Settle();
        return status;
    }

    // The key is worked out from the very body that is sent, so a refusal of such a request has
    // another cause than the key.
    int PostSigned(const std::string& path, const std::string& body) {
        return Status(HttpMethod::Post, path + "?accesskey=" + VoskUnityNetwork::MD5EncrptWithSand(body), body);
    }

    // The data goes into the JSON unescaped, so it must not contain quotes or backslashes. AAAA
    // gives {"data":"AAAA"}.
    int PostBatch(const std::string& data) {
        return Status(HttpMethod::Post, "/v2/in-app-ad", fmt::format(R"({{"data":"{}"}})", data));
    }

    LocalBackend& server = Platform::Use<LocalBackend>();
};

TEST_F(LocalServer, AnswersEverythingThatTheGameAsks) {
    Velmora::TrackService::Instance().Setup();
    Client::Login(nullptr, Unexpected);
    Step(2);
    EXPECT_NE(VoskUserInfoCache::Instance().UserId(), "");

    // Set after the last Step, which would move the clock on. The server's answer must match this
    // time to the millisecond.
    clock.Set(Platform::DateTime(1'900'000'000'000ms));
    std::int64_t serverTime = 0;
    Client::SyncTime([&](const SyncTimeAPIOutput& output) { serverTime = output.utc_time; }, Unexpected);
    Client::UpdateCurrentUserCategroy(
        "Paid", [](const auto& output) { EXPECT_EQ(output.user->category, "Paid"); }, Unexpected);
    Client::PostAppsflyerInfo("{}", nullptr, Unexpected);
    Client::CommitIAPPurchase({.productId = "gems", .base64Receipt = "R"}, true, nullptr, Unexpected,
                              /*checkOnly=*/true);
    Velmora::KorbEventTrackHelper::Get("open_shop").Send();
    // No frame follows the pause, so the event must reach the server through the pause and the
    // settling alone.
    GetWorld().SetPaused(true);
    Settle();

    EXPECT_EQ(serverTime, 1'900'000'000'000);
    EXPECT_EQ(server.RecentEvents().back().name, "open_shop");
}

// The login has to bring the configuration into the cache before anything is read from it. The
// sizes are exact, so adding or removing an offer in the configuration means changing them here.
TEST_F(LocalServer, ItsConfigurationTurnsTheWholeGameOn) {
    Client::LoginAfterFetchDeviceInfo(nullptr, Unexpected);
    Settle();

    const VoskRemoteConfig& config = VoskConfigCache::Instance().RemoteConfig();
    const VoskBonusConfig& bonus = config.bonus_config;
    using enum Velmora::CreatorType;
    for (const auto type : {InstantCash, Discount, Question, FreeBonus}) EXPECT_TRUE(bonus.IsCreatorEnable(type));
    EXPECT_TRUE(bonus.bubble.enable && bonus.gold_tickets && bonus.cash_express);
    EXPECT_TRUE(config.misc_config.enable_question && config.misc_config.enable_shop_diamond);
    EXPECT_TRUE(config.misc_config.leader_board_forenotice_config.value().enable);
    EXPECT_FALSE(config.misc_config.dev_config.enable_debug_scene);
    EXPECT_EQ(bonus.time_skip.size(), 3U);
    EXPECT_EQ(bonus.income_boost.size(), 3U);
    EXPECT_EQ(bonus.buy_coins.size(), 6U);
    // Ties two parts of the configuration together: a coin pack fails here if its product is
    // missing from the list of consumables.
    for (const CoinIAP& pack : bonus.buy_coins) {
        EXPECT_THAT(config.iap_config.consumable_product_id_list, testing::Contains(pack.product_id));
    }
}

TEST_F(LocalServer, RefusesWhatIsWrong) {
    const std::string signIn = R"({"action":"sign_in","user":{},"device_info":{"device_id":"d"}})";
    // The same request is accepted first, which shows that the two refusals below come from the
    // key alone.
    EXPECT_EQ(PostSigned("/user/no_user_id", signIn), 200);
    EXPECT_EQ(Status(HttpMethod::Post, "/user/no_user_id", signIn), 403);
    // The key belongs to the body without the added space, so a single extra byte is enough for a
    // refusal.
    EXPECT_EQ(Status(HttpMethod::Post, "/user/no_user_id?accesskey=" + VoskUnityNetwork::MD5EncrptWithSand(signIn),
                     signIn + " "),
              403);
    // All are signed correctly and so get as far as the reading of the body: no JSON, no object,
    // an action that is no text, and a user that is no object.
    for (const char* body : {"garbage", "[]", R"({"action":7})", R"({"action":"update_user","user":7})"}) {
        EXPECT_EQ(PostSigned("/user/u1", body), 400) << body;
    }
    EXPECT_EQ(PostSigned("/shop/purchase/iap_check_only/u1",
                         R"({"product_id":"gems","purchase_data":{"data":"R","is_sandbox":"false","sec":"0"}})"),
              403);

    // The last one is encrypted properly and holds valid JSON, so it is refused only because its
    // events are not a list.
    for (const std::string& data : {std::string("!"), std::string("AAAA"), EncryptString(R"({"events":7})")}) {
        EXPECT_EQ(PostBatch(data), 400) << data;
    }
    EXPECT_EQ(PostSigned("/coins/cost/u1", "{}"), 404);
    EXPECT_EQ(PostSigned("/user/bind_sns_account_upload_user_data/u1", "{}"), 404);
    // An overlong path must still get a regular answer; a status of 0 would mean that none came.
    EXPECT_EQ(Status(HttpMethod::Get, "/user/" + std::string(8000, 'a')), 404);
}

TEST_F(LocalServer, KeepsOnlyTheLatestEvents) {
    // The empty event comes first, so the batch holds one more than is kept. If the server dropped
    // the newest instead of the oldest, the front would not be named late.
    std::string events = "{}";
    for (size_t i = 0; i < BackendRoutes::EventsKept; ++i) events += R"(,{"event_name":"late"})";
    EXPECT_EQ(PostBatch(EncryptString(R"({"events":[)" + events + "]}")), 200);
    EXPECT_EQ(server.RecentEvents().size(), BackendRoutes::EventsKept);
    EXPECT_EQ(server.RecentEvents().front().name, "late");
}

TEST_F(LocalServer, StallsTheNextRequestOfAPurposeUntilTheClientGivesUp) {
    using enum BackendRoutes::Purpose;
    const std::string signIn = R"({"action":"sign_in","user":{},"device_info":{"device_id":"d"}})";
    const std::string signedIn = "/user/no_user_id?accesskey=" + VoskUnityNetwork::MD5EncrptWithSand(signIn);
    // Unlike Status, this answers the whole response, because a timeout shows in its state. An
    // empty body makes it a GET.
    const auto send = [&](const std::string& target, const std::string& body, std::chrono::milliseconds limit) {
        Platform::HttpResponse response;
        Platform::HttpClient client({.requestTimeout = limit});
        client.Send({body.empty() ? HttpMethod::Get : HttpMethod::Post, server.Url() + target, {}, body},
                    [&](const Platform::HttpResponse& answer) { response = answer; });
        Settle();
        return response;
    };

    // Both stalls wait at the same time. The sync requests use up only their own, so the sign-in
    // after them still runs into its stall, and the second request of each kind is answered.
    server.StallNext(SignIn);
    server.StallNext(Sync);
    EXPECT_EQ(send("/kvq/sync_time/u1", {}, 300ms).state, Platform::HttpState::TimedOut);
    EXPECT_EQ(send("/kvq/sync_time/u1", {}, 10s).status, 200);
    EXPECT_EQ(send(signedIn, signIn, 300ms).state, Platform::HttpState::TimedOut);
    EXPECT_EQ(send(signedIn, signIn, 10s).status, 200);

    // Ending the stalls also cancels one that no request has met yet, so the batch goes through at
    // once.
    server.StallNext(Events);
    server.EndStalls();
    EXPECT_EQ(PostBatch(EncryptString(R"({"events":[]})")), 200);

    // Asks for the purpose directly, without a request. Method, path and body all count: the same
    // path is Events for a POST but Other for a GET, and an unreadable body gives Other instead of
    // an error.
    const auto purposeOf = [](const char* method, const char* path, const char* body) {
        return BackendRoutes::PurposeOf({method, path, {}, body});
    };
    EXPECT_EQ(purposeOf("POST", "/user/u1", R"({"action":"update_user"})"), Sync);
    EXPECT_EQ(purposeOf("POST", "/user/u1", R"({"action":"update_appsflyer_info"})"), Other);
    EXPECT_EQ(purposeOf("POST", "/user/u1", "garbage"), Other);
    EXPECT_EQ(purposeOf("POST", "/v2/in-app-behavior", "{}"), Events);
    EXPECT_EQ(purposeOf("GET", "/v2/in-app-behavior", ""), Other);
}

using LocalServerStart = Testing::PlatformTest;

// The addresses must be in the settings before Services is constructed, since that is when the
// backend is provided or left out.
TEST_F(LocalServerStart, IsLeftOutWhenTheSettingsHaveUrls) {
    settings.SetText("backend.production_url", "https://backend.example");
    settings.SetText("events.production_url", "https://events.example");
    const Services services;
    EXPECT_EQ(Platform::TryUse<LocalBackend>(), nullptr);
    EXPECT_EQ(settings.Text("backend.production_url"), "https://backend.example");
}

TEST_F(LocalServerStart, SaysWhatIsWrongWithTheModuleOfItsServer) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    EXPECT_THAT([] { LoopbackServer::FactoryIn("/nowhere/loopback_server.so"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("/nowhere/loopback_server.so: cannot open")));
    // The C library can be opened but lacks the function, which tells this error apart from that
    // of a file that cannot be opened.
    EXPECT_THAT([] { LoopbackServer::FactoryIn("libc.so.6"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("libc.so.6 has no function StartLoopbackServer")));
}

TEST_F(LocalServerStart, NamesAnUnreadableConfiguration) {
    // A lone brace is a file that exists but does not parse, and the message has to name it.
    settings.SetText("local_backend.remote_config", folder.Write("broken.json", "{"));
    EXPECT_THAT([] { Services(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("broken.json")));
}

}  // namespace
}  // namespace Simulated
