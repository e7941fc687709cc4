/*
 * Checks what the tracking code tells the SDKs, the event collector and the backend about
 * launches, videos, purchases and attribution. SDK calls are read from a journal and HTTP traffic
 * from two recording servers; reading any of them also empties it, so each check covers what
 * happened since the last one. Tests call Start first to get the reports of the setup out of the
 * way, and Restart to see what was saved.
 */
#include "backend/WireTest.h"
#include "backend/config/VoskConfigCache.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/LocalizationHelper.h"
#include "backend/tracking/MonetizationAppsFlyerManager.h"
#include "backend/tracking/TrackService.h"
#include "backend/user/VoskUserInfoCache.h"
#include "debug/DebugManager.h"
#include "platform/sdk/Store.h"
#include "simulated/sdk/SdkJournal.h"

namespace Velmora {
namespace {

using MonetizationAppsFlyer::MonetizationAppsFlyerManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using VoskClient::VoskUserInfoCache;

class Tracking : public Testing::WireTest {
protected:
    static TrackService& Service() { return TrackService::Instance(); }

    // Gives the setup time to finish and throws its reports away, so that a test sees its own
    // alone.
    void Start() {
        Service().Setup();
        Wait(1.2);
        Reports();
    }

    /// What the SDKs were told since the last call.
    static std::deque<std::string> Reports() {
        auto& journal = Platform::Use<Simulated::SdkJournal>();
        auto lines = journal.Lines();
        journal.Clear();
        return lines;
    }

    // The callback runs on confirmation, so the counter tells a confirmed purchase from a refused
    // one once the requests have settled.
    void Buy(double usdPrice) {
        Service().LogIapPurchase(product, usdPrice, [this] { ++confirmed; });
        Settle();
    }

    // The receipt is JSON packed into strings twice: Payload is a text holding json and signature,
    // and json is again a text, holding purchaseToken.
    Platform::Product product{
        .id = "gems",
        .isoCurrencyCode = "EUR",
        .localizedPrice = 5.5,
        .receipt = R"({"Payload":"{\"json\":\"{\\\"purchaseToken\\\":\\\"TOKEN\\\"}\",\"signature\":\"SIGNED\"}"})"};
    int confirmed = 0;
};

TEST_F(Tracking, TheGroupsAreDrawnOnceAndDecideTheSampling) {
    Start();
    const int group = Service().KorbBehaviorEventGroup();
    EXPECT_THAT(preferences.GetString("local_user_group"), testing::MatchesRegex("group_[1-4]"));
    EXPECT_EQ(preferences.GetString("Umeng_first_launch_time1"), preferences.GetString("local_user_group"));

    // An event is sent when the group is below the weight. For group 30, a weight of 30 sends
    // nothing and 31 sends one event. The group was read before the restarts, so the test also
    // needs it to be kept across them.
    for (const bool sampled : {false, true}) {
        Restart();
        Start();
        // Drops what the start itself sent, which would otherwise be counted below.
        collector.Take();
        VoskClient::VoskConfigCache::Instance().ReloadConfig(
            VoskClient::VoskRemoteConfig{.misc_config = {.korb_behavior_weight = group + sampled}});
        KorbEventTrackHelper::Get("open_shop").Send();
        GetWorld().SetPaused(true);
        Settle();
        EXPECT_EQ(collector.Take().size(), sampled ? 1U : 0U);
    }
}

TEST_F(Tracking, LaunchesAndVideosAreReportedAtTheirMilestones) {
    Start();
    // Three rounds take the launches from 28 to 31 and the videos from 48 to 51, so each passes
    // its milestone in the second round. The high-value placement is reported in the first round
    // and not repeated.
    preferences.SetInt("key_lifetime_app_launch", 28);
    preferences.SetInt("key_lifetime_watched_video", 48);
    Service().ConfigHighVideoPlacementIds({"dear"});
    for (int i = 0; i < 3; ++i) {
        Service().LogVideoImp("dear");
        Service().LogAppLaunch();
    }
    Service().LogEvent("open_shop");
    EXPECT_THAT(Reports(), ElementsAre("attribution event watch_video_high",
                                       "social event fb_mobile_content_view fb_description=watch_video_high",
                                       "attribution event watch_video_50",
                                       "social event fb_mobile_achievement_unlocked fb_description=watch_video_50",
                                       "attribution event launch_30", "analytics event open_shop main=hit"));
}

TEST_F(Tracking, APurchaseIsReportedOnceTheBackendHasCheckedIt) {
    // With the filter at Info, the checks for leaked keys and tokens at the end cover info lines
    // too.
    Platform::Log::SetFilter(Platform::Log::Level::Info);
    Start();
    Buy(4.99);
    EXPECT_THAT(OnlyRequest().body, testing::AllOf(HasSubstr(R"("data":"SIGNED")"), HasSubstr(R"(_token":"TOKEN")")));
    EXPECT_THAT(Reports(),
                ElementsAre("attribution event iap_user", "attribution event buy_iap_4.99",
                            "social purchase 5.5 EUR fb_content_id=gems", "analytics pay 4.99 for 1 x gems at 4.99"));

    // An unreadable receipt is still sent, with a null token, and still confirmed, but gives two
    // reports instead of four.
    product.receipt = "garbage";
    Buy(4.99);
    EXPECT_THAT(OnlyRequest().body, HasSubstr(R"("purchase_token":null)"));
    EXPECT_EQ(Reports().size(), 2U);
    // A whole price is written without decimals. The report of a first-time buyer, which led the
    // list for the first purchase, does not lead it again.
    Buy(10);
    EXPECT_EQ(Reports().at(0), "attribution event buy_iap_10");
    EXPECT_EQ(confirmed, 3);

    for (const char* key :
         {"analytics.app_key", "attribution.developer_key", "events.key", "backend.purchase_prefix"}) {
        EXPECT_FALSE(Logged(settings.Text(key))) << key;
    }
    EXPECT_FALSE(Logged("SIGNED") || Logged("TOKEN"));
}

TEST_F(Tracking, ARefusedPurchaseAndADevelopersAreNotReported) {
    Start();
    // The 403 leaves the first purchase unconfirmed. The second gets a good answer but is held
    // back by debug mode.
    backend.Answer("{}", 403);
    Buy(1);
    backend.Answer("{}");
    DebugManager::Instance().SetIsDebug(true);
    Buy(1);
    EXPECT_THAT(Reports(), IsEmpty());
    EXPECT_EQ(confirmed, 0);

    // Event logging switched on within debug mode lets a developer's purchase through again.
    DebugManager::Instance().SetIsLogEvent(true);
    Buy(1);
    EXPECT_EQ(confirmed, 1);
}

TEST_F(Tracking, NewAttributionGoesToTheBackendOnceAndOutlastsARestart) {
    const std::string paid = R"({"af_status":"Non-organic","media_source":"poster","campaign_id":42})";
    Start();
    EXPECT_THAT(backend.Take(), IsEmpty());
    VoskUserInfoCache::Instance().ReloadUser(VoskClient::VoskUser{.user_id = "u1"});
    backend.Answer(R"({"user":{"user_id":"u1","category":"confirmed"}})");

    // The same data is delivered twice: the first delivery makes two requests, the repeat none.
    for (const size_t requests : {2, 0}) {
        MonetizationAppsFlyerManager::Instance().didReceiveConversionData(paid);
        Settle();
        EXPECT_EQ(backend.Take().size(), requests);
    }

    Restart();
    auto& attribution = MonetizationAppsFlyerManager::Instance();
    // The category came from the backend's answer, and the numeric campaign id is read back as
    // text.
    EXPECT_EQ(VoskUserInfoCache::Instance().CurrentUser().category, "confirmed");
    EXPECT_EQ(attribution.CampaignID(), "42");
    EXPECT_FALSE(attribution.IsFirstLaunch());

    // An array in place of the object counts as organic and as a first launch, despite the paid
    // attribution stored before.
    attribution.didReceiveConversionData("[]");
    EXPECT_EQ(attribution.UserCategory(), "Organic");
    EXPECT_TRUE(attribution.IsFirstLaunch());
}

TEST_F(Tracking, AttributionValuesAreOnTheDiskAtOnceAndMayBelongToAScene) {
    namespace Storage = KorbEventSystem::Utils::LocalizationHelper;
    GetWorld().Root().CreateChild("Yard");
    // A value that is not common data gets the scene's name at the end of its key, and a bool is
    // stored as 1. The file is read through a second Preferences, so memory cannot stand in for
    // the disk, and a plain Get does not find the scene's value.
    Storage::Save("seen", true, /*isCommonData=*/false);
    Platform::Use<Platform::Preferences>().Flush();
    EXPECT_EQ(Platform::Preferences(folder / Platform::Preferences::FileName).GetInt("unity_seen_Yard"), 1);
    EXPECT_FALSE(Storage::Get("seen", false));
}

}  // namespace
}  // namespace Velmora
