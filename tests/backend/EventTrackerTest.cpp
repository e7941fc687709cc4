/*
 * Feeds the event tracker and reads back what its three streams, behavior, ad and liquidate, post
 * to a recording collector. Start() sets the tracker up, events are recorded, and a full count, a
 * pause or elapsed simulated time makes them leave; Batches() then decrypts the posts of one
 * stream and Sent() reduces them to event names. Restart() stands for a new run of the app on the
 * same preferences, which is how the tests follow unsent events from one run to the next.
 */
#include <fmt/format.h>

#include "backend/WireTest.h"
#include "backend/events/KorbEventTracker.h"
#include "backend/events/delivery/JsonHelper.h"
#include "backend/events/delivery/SimpleEncryption.h"
#include "platform/storage/Files.h"
#include "simulated/sdk/LocalDevice.h"

namespace KorbEventSystem {
namespace {

using namespace std::chrono_literals;
using Engine::JsonValue;
using Engine::ParseJson;
using Platform::NetworkReachability;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::MemberNames;
using testing::UnorderedElementsAre;

// The preferences key under which unsent behavior events are kept. Tests read and plant text there
// directly, so it has to match the tracker's own key.
constexpr const char* SavedBehavior = "KorbEventSystem.KorbBehaviorEventModel_Local_Saved_Events_Key_V2";

class EventTracker : public Testing::WireTest {
protected:
    static KorbEventTracker& Tracker() { return KorbEventTracker::Instance(); }

    /// Sets the tracker up, and lets the scheduler's first pass end.
    void Start() {
        Tracker().InitKorbEvent("Orlamund", "group_3");
        // These 1.2 seconds count towards the session, so they show up in the expected
        // milisecs_in_session values below.
        Wait(1.2);
    }

    static void Record(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            KorbBehaviorEventModel event;
            event.event_name = name;
            Tracker().TrackBehaviorEvent(event);
        }
    }

    // A pause makes the tracker send what is waiting, whatever the count. Settling before the
    // resume lets those posts end while the app is still paused.
    void PauseAndResume() {
        GetWorld().SetPaused(true);
        Settle();
        GetWorld().SetPaused(false);
    }

    /// One stream's batches since the last call; those of the others are dropped.
    std::vector<JsonValue> Batches(const std::string& stream) {
        Settle();
        std::vector<JsonValue> batches;
        for (const auto& request : collector.Take()) {
            if (request.target != "/v2/in-app-" + stream) continue;
            batches.push_back(
                ParseJson(SimpleEncryption::DecryptString(*Engine::TextMember(ParseJson(request.body), "data"))));
        }
        return batches;
    }

    // Joins the batches in order of arrival, so the result shows order and repeats but not where
    // one batch ended and the next began.
    std::vector<std::string> Sent(const std::string& stream = "behavior") {
        std::vector<std::string> names;
        for (JsonValue& batch : Batches(stream)) {
            for (JsonValue& event : batch["events"]) names.push_back(event["event_name"]);
        }
        return names;
    }
};

// Opens a batch with the openssl tool instead of SimpleEncryption, so a mistake shared by
// encryption and decryption could not go unnoticed. The tool therefore has to be installed where
// the tests run.
TEST_F(EventTracker, ABatchOpensWithOpensslAndHasItsMembersInOrder) {
    clock.Advance(123ms);
    Tracker().InitKorbEvent("Orlamund", "group_3");
    // The interval is a number of events. Set-up records first_launch and launch, which reaches 2,
    // so the batch goes out without a pause.
    Tracker().ConfigMonetizationEventsSendingInterval(2);
    simulated.Update();
    Settle();

    auto request = collector.Take().at(0);
    EXPECT_EQ(request.method + " " + request.target, "POST /v2/in-app-liquidate");
    EXPECT_EQ(request.headers["Content-Type"], "application/json");
    EXPECT_FALSE(request.headers.contains("Client-Name"));
    JsonValue body = ParseJson(request.body);
    EXPECT_EQ(MemberNames(body), "data");

    // The tool takes the key as hex, two digits per byte. ECB needs no initialization vector, and
    // -a -A reads the data as base64 on a single line.
    const std::string& key = settings.Text("events.key");
    const std::string command =
        fmt::format("openssl enc -d -aes-128-ecb -a -A -K {:02x} -in '{}' -out '{}'", fmt::join(key, ""),
                    folder.Write("sealed", body["data"].get<std::string>()), folder / "opened");
    ASSERT_EQ(std::system(command.c_str()), 0);
    JsonValue batch = ParseJson(Platform::Files::Read(folder / "opened"));
    EXPECT_EQ(MemberNames(batch),
              "bundle_id app_name platform app_version os_version session init_time time wifi country_code user_id "
              "appsflyer_device_id customer_user_id user_group device_type android_id gaid ad_sdk_version events");
    EXPECT_EQ(batch["platform"], "android");
    EXPECT_EQ(batch["user_id"], "");
    EXPECT_EQ(batch["time"], "2027-01-04T09:00:00.123Z");
    EXPECT_EQ(batch["gaid"], preferences.GetString("simulated/advertising_id"));
    // The session holds the same start twice, first in milliseconds, ending in 123, and last in
    // whole seconds, with eight random letters between them.
    EXPECT_THAT(batch["session"].get<std::string>(),
                testing::MatchesRegex(appInfo.identifier + "_1799053200123_[a-z]{8}_1799053200"));
    // Compares the dumped text because the order of the members matters too. Empty fields stay in
    // this stream, and the session time is 0 as the clock has not moved since set-up.
    EXPECT_EQ(batch["events"][1].dump(),
              R"({"event_name":"launch","time":"2027-01-04T09:00:00.123Z","custom_local_event_id":2,)"
              R"("milisecs_in_session":0,"ad_platform":"","placement_key":"","placement_id":"","place":"",)"
              R"("received_reward":false,"price":0.0,"currency_code":"","product_id":"","product_name":"",)"
              R"("service":"","receipt":"","order_number":""})");
}

// Only empty fields go: -1, "0", 0.25 and true are values and stay. The members keep the model's
// order and not the order of assignment.
TEST_F(EventTracker, BehaviourEventsLoseTheirEmptyFields) {
    Start();
    KorbBehaviorEventModel event;
    event.event_name = "claim";
    event.current_goldcoin_num = -1;
    event.claim_category = "0";
    event.percent = 0.25;
    event.is_double_reward = true;
    Tracker().TrackBehaviorEvent(event, "once");
    // The same key a second time records nothing, hence the single event below.
    Tracker().TrackBehaviorEvent(event, "once");
    PauseAndResume();

    JsonValue batch = Batches("behavior").at(0);
    // Trimming applies to the events and not to the batch around them, where the empty member is
    // still present.
    EXPECT_EQ(batch["ad_sdk_version"], "");
    ASSERT_EQ(batch["events"].size(), 1U);
    EXPECT_EQ(MemberNames(batch["events"][0]),
              "event_name time custom_local_event_id milisecs_in_session claim_category is_double_reward percent "
              "current_goldcoin_num");
}

// Both scans are lost, one for coming before the set-up and one for coming while the stream is
// off. The fill is therefore number 2, right after the SDK launch.
TEST_F(EventTracker, TheAdStreamRecordsOnlyWhileItIsOn) {
    Tracker().SetAdInternalEventEnable(true);
    Tracker().TrackScan(KorbAdFormatNameEnum::video, "before the set-up");
    Tracker().SetAdInternalEventEnable(false);
    Start();
    Tracker().TrackScan(KorbAdFormatNameEnum::video, "while off");
    Tracker().SetAdInternalEventEnable(true);
    Tracker().TrackAdSDKLaunchEvent();
    Wait(0.5);
    Tracker().TrackAdSDKInternalFillEvent(KorbAdFormatNameEnum::video, KorbEventAdPlatformEnum::mintegral, "global",
                                          "p1", 2, 9, 4);
    PauseAndResume();

    JsonValue fill = Batches("ad").at(0)["events"][1];
    // The time is left out of the comparison. The other figures follow from the waits: 1200 ms in
    // Start plus 500 here give 1700 in the session and 500 since the SDK launch.
    fill.erase("time");
    EXPECT_EQ(
        fill.dump(),
        R"({"event_name":"fill","custom_local_event_id":2,"milisecs_in_session":1700,"ad_format":"video",)"
        R"("ad_platform":"mintegral","placement_key":"global","placement_id":"p1","placement_order":2,)"
        R"("error_code":"","error_message":"","place":"","top_ready_placement_id":"",)"
        R"("ms_interval_since_sdk_launch":500,"try_play_result":"","fillth_in_platform_since_launch":4,)"
        R"("fillth_since_launch":9,"ad_config":"","request_ids":"","retention_time":1700,"received_reward":false})");
}

// The receipt is JSON whose Payload is itself JSON in a string. The transaction id becomes the
// order number, and the payload's signature ends up in the event's receipt.
TEST_F(EventTracker, APurchaseCarriesWhatItsReceiptYields) {
    Start();
    // Takes the launch events away, so that the first batch read below is the one with the
    // purchases. The interval of 9 then keeps all three together until the pause.
    collector.Take();
    Tracker().ConfigMonetizationEventsSendingInterval(9);
    const std::string receipt = R"({"TransactionID":"t1","Payload":"{\"signature\":\"S\"}"})";
    Tracker().TrackIAPEvent(KorbMonetizationEventEnum::iap, "gems", "Gems", 1, "USD", receipt);
    Tracker().TrackIAPEvent(KorbMonetizationEventEnum::iap, "gems", "Gems", 1, "USD", "garbage");
    Tracker().TrackIAPEvent(KorbMonetizationEventEnum::subscription, "club", "Club", 1, "USD", receipt);
    GetWorld().SetPaused(true);

    JsonValue events = Batches("liquidate").at(0)["events"];
    EXPECT_EQ(events[0]["product_id"], "gems");
    EXPECT_EQ(events[0]["order_number"], "t1");
    // A receipt that cannot be read leaves its field empty, but the purchase is still recorded.
    EXPECT_EQ(events[1]["receipt"], "");
    EXPECT_EQ(events[1]["service"], "google");
    EXPECT_EQ(ParseJson(events[2]["receipt"].get<std::string>())["signature"], "S");
}

TEST_F(EventTracker, AnInstallHasOneFirstLaunchAndKeepsItsIds) {
    Start();
    // Copies the data, because Restart() puts another tracker in place of the one pointed to.
    const KorbEventBaseData first = *Tracker().CommonData();
    EXPECT_THAT(Sent("liquidate"), ElementsAre("first_launch", "launch"));

    Restart();
    Start();
    EXPECT_THAT(Sent("liquidate"), ElementsAre("launch"));
    EXPECT_EQ(Tracker().CommonData()->init_time, first.init_time);
    EXPECT_EQ(Tracker().CommonData()->customer_user_id, first.customer_user_id);
    EXPECT_NE(Tracker().CommonData()->session, first.session);

    // Coming back from a pause records another launch, but not another first_launch.
    Wait(5);
    PauseAndResume();
    EXPECT_THAT(Sent("liquidate"), ElementsAre("launch"));
}

// The interval of 0 is ignored and 2 stays in force. So "a" waits, "b" completes the pair, and "c"
// and "d" are held although they make a pair, because the last send was under five seconds ago.
// After 5.1 seconds "e" releases them, and "f", alone, leaves only with the pass that comes about
// a minute after set-up.
TEST_F(EventTracker, SendsByCountAtMostEveryFiveSecondsAndTheRestEachMinute) {
    Start();
    Tracker().ConfigBehaviorEventsSendingInterval(2);
    Tracker().ConfigBehaviorEventsSendingInterval(0);
    Record({"a"});
    EXPECT_THAT(Sent(), IsEmpty());
    Record({"b", "c", "d"});
    EXPECT_THAT(Sent(), ElementsAre("a", "b"));
    Wait(5.1);
    Record({"e", "f"});
    EXPECT_THAT(Sent(), ElementsAre("c", "d", "e"));
    Wait(53);
    EXPECT_THAT(Sent(), IsEmpty());
    Wait(2);
    EXPECT_THAT(Sent(), ElementsAre("f"));
}

// The clock stands still while the pause makes each of the three streams post, so equal times must
// not make one post replace another.
TEST_F(EventTracker, PostsOfOneMillisecondAllArriveOnce) {
    Start();
    Tracker().SetAdInternalEventEnable(true);
    Tracker().TrackAdSDKLaunchEvent();
    Tracker().TrackAdEvent(KorbMonetizationEventEnum::video_imp, KorbEventAdPlatformEnum::admob, "", "", "", true);
    Record({"a"});
    collector.Take();
    // The status is still a good one, so a body that is not JSON does not make the tracker keep
    // the events and post them again after the restart.
    collector.Answer("not JSON");
    GetWorld().SetPaused(true);
    Settle();
    EXPECT_EQ(collector.Take().size(), 3U);

    Restart();
    Tracker();
    EXPECT_TRUE(http.Idle());
}

// After a failure the gap grows from five seconds to 15 and then to 30. "early" comes one second
// before the gap ends and stays, though enough events are waiting; "due" comes about four seconds
// after it and goes.
TEST_F(EventTracker, FailuresSpaceTheSendsOutUntilTheCollectorIsBack) {
    Start();
    collector.Answer("", 500);
    Record({"a", "b", "c", "d", "newer"});
    EXPECT_THAT(Sent(), ElementsAre("a", "b", "c", "d"));

    for (const double interval : {15, 30}) {
        Wait(interval - 1);
        Record({"early"});
        EXPECT_THAT(Sent(), IsEmpty());
        Wait(5.1);
        Record({"due"});
        EXPECT_THAT(Sent(), testing::Contains("due"));
    }

    collector.Answer("{}");
    Wait(80);
    // A failed batch goes back behind the events waiting at that moment, so "newer" leads and "a"
    // to "d" follow. Each event is there once, although some had been posted several times.
    EXPECT_THAT(Sent(), ElementsAre("newer", "a", "b", "c", "d", "early", "due", "early", "due"));
}

// The first run meets a refused connection and the second has no network. The third sends the
// events of both, oldest first, and empties the saved text.
TEST_F(EventTracker, EventsOutlastPausesAndNewStartsWhileTheCollectorIsDown) {
    settings.SetText("events.production_url", Testing::RefusingUrl);
    Start();
    Record({"first run"});
    GetWorld().SetPaused(true);

    Restart();
    settings.SetText("events.production_url", collector.Url());
    auto& network = Platform::Use<Simulated::LocalDevice>().network;
    network = NetworkReachability::NotReachable;
    Start();
    Record({"second run"});
    GetWorld().SetPaused(true);
    EXPECT_THAT(Sent(), IsEmpty());
    // Opens the file through a second Preferences object, so this passes only if the pause itself
    // has written to disk; an app may be ended while paused.
    EXPECT_NE(Platform::Preferences(folder / Platform::Preferences::FileName).GetString(SavedBehavior), "");

    Restart();
    network = NetworkReachability::ReachableViaCarrierDataNetwork;
    Start();
    EXPECT_THAT(Sent(), ElementsAre("first run", "second run"));
    EXPECT_EQ(preferences.GetString(SavedBehavior), "");
}

// The fourth event sends "a" to "d" to a server that does not answer, while "e" still waits. The
// pause has to save both groups, and the order between them is left open.
TEST_F(EventTracker, EventsInFlightAtAPauseAreSavedToo) {
    const Testing::SilentServer silent;
    Start();
    settings.SetText("events.production_url", silent.Url());
    Record({"a", "b", "c", "d", "e"});
    GetWorld().SetPaused(true);

    Restart();
    settings.SetText("events.production_url", collector.Url());
    Start();
    EXPECT_THAT(Sent(), UnorderedElementsAre("a", "b", "c", "d", "e"));
}

TEST_F(EventTracker, AnUnreadableSavedBatchIsDropped) {
    ExpectLog("Dropped the unreadable events");
    // The 7 is not an event, so the whole batch is given up, including the readable "old", and the
    // key is emptied so that the next start does not meet it again.
    preferences.SetString(SavedBehavior, R"({"events":[{"event_name":"old"},7]})");
    Start();
    EXPECT_EQ(preferences.GetString(SavedBehavior), "");
    Record({"new"});
    PauseAndResume();
    EXPECT_THAT(Sent(), ElementsAre("new"));
}

TEST_F(EventTracker, ItsHelpersCarryNumbersAndLists) {
    EXPECT_EQ(SimpleEncryption::DecryptInt(SimpleEncryption::EncryptInt(-12)), -12);
    // 0.1F has no exact binary form, so equality here shows that no digits are lost on the way
    // through text.
    EXPECT_EQ(SimpleEncryption::DecryptFloat(SimpleEncryption::EncryptFloat(0.1F)), 0.1F);
    const auto list = JsonHelper::JsonToList<KorbEventModel>(R"([{"time":"t"}])");
    // The empty event_name is dropped, while the two zeros stay, since a zero counts as a value
    // here.
    EXPECT_EQ(JsonHelper::ListToJsonAndTrimmingEmptyFields(list),
              R"([{"time":"t","custom_local_event_id":0,"milisecs_in_session":0}])");
}

}  // namespace
}  // namespace KorbEventSystem
