/*
 * Runs the real ad mediation over scripted networks and checks when placements load, show, pay,
 * rest and drop out. Most tests hand placements to Start, set a network's load or show outcome
 * through Simulation, then compare the lines in `heard` and the ids from NewRequests. NewRequests
 * answers what came since its last call, so a call with an unused result marks where the
 * interesting requests begin. Other tests work lower down, on the request state, the strategy, the
 * config converter, the saved model and the dispatcher.
 */
#include <thread>

#include <fmt/core.h>

#include "ads/AdsTest.h"
#include "ads/config/VoskMonetizationAdsConfigConvert.h"
#include "ads/utilities/VoskUnityAdsMainThreadDispatcher.h"
#include "backend/tracking/TrackService.h"
#include "engine/fields/Json.h"
#include "simulated/backend/LocalBackend.h"
#include "simulated/sdk/SdkJournal.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace VoskUnityAdsHelper;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Mediation = AdsTest;

// Has to match the key under which the manager saves its video model, because a test reads that
// text and later overwrites it.
constexpr char SavedVideoKey[] = "video_vosk_monetization_ads_local_saved_config_key";

TEST_F(Mediation, LoadsFromEveryNetworkWithinItsLimitsAndShowsInConfiguredOrder) {
    Start({"ironsource#I1", "admob#A1", "applovin#L1", "ironsource#I2", "admob#A2", "applovin#L2", "ironsource#I3"},
          R"("max_concurrent_placement_number": 2)");
    // The setting reaches each named network, yet two loads at once are expected from ironsource
    // alone; A2, L2 and I3 wait for a slot.
    EXPECT_THAT(NewRequests(), ElementsAre("I1", "I2", "A1", "L1"));

    // Shows follow the order given to Start: I2 is listed second among the requests but plays
    // fourth. An omitted cap means 1, so each id pays once and nothing is left at the end.
    for (const std::string id : {"I1", "A1", "L1", "I2", "A2", "L2", "I3"}) {
        EXPECT_THAT(Watch(), ElementsAre("start " + id, "paid " + id));
    }
    EXPECT_FALSE(Ads().CanShowVideoAd("Test"));
}

TEST_F(Mediation, ACappedPlacementRestsUntilTheCapsAreReset) {
    Start({"admob#A#2"});
    EXPECT_THAT(Watch(), Contains("paid A"));
    EXPECT_THAT(Watch(), Contains("paid A"));
    NewRequests();

    clock.Advance(29min);
    EXPECT_FALSE(Ads().CanShowVideoAd("Test"));
    EXPECT_THAT(NewRequests(), IsEmpty());
    // The thirtieth minute lifts the cap, but the ad has still to load, so the answer stays false
    // and Watch needs the wait before it.
    clock.Advance(1min);
    EXPECT_FALSE(Ads().CanShowVideoAd("Test"));
    WaitForLoads();
    EXPECT_THAT(Watch(), Contains("paid A"));
}

TEST_F(Mediation, AnAdThatLoadedItselfWhileCappedIsReadyAtTheReset) {
    Start({"unity#sample-unity-video#1"});
    EXPECT_THAT(Watch(), Contains("paid sample-unity-video"));
    EXPECT_FALSE(Ads().CanShowVideoAd("Test"));
    // No wait for loads here, unlike the admob case above: unity had loaded by itself, and just
    // the cap held the ad back.
    clock.Advance(30min);
    EXPECT_TRUE(Ads().CanShowVideoAd("Test"));
    EXPECT_THAT(Watch(), Contains("paid sample-unity-video"));
}

TEST_F(Mediation, AFailedPlacementCalmsDownAndIsGivenUpAtEitherLimit) {
    const AdItem ad{AdFormat::video, AdPlatform::admob, "A"};
    // Feeds a fresh state one outcome per character, '+' for success and '-' for failure, then
    // reads it 1 ms before 90 seconds and at 90 seconds.
    const auto stateAfter = [&](std::string_view outcomes) {
        VoskMonetizationAdsRequestState state;
        state.Config(AdFormat::video, *ModelOf({"admob#A"}).SDKs);
        for (const char outcome : outcomes) state.OnFinishRequest(ad, outcome == '+');
        clock.Advance(90s - 1ms);
        const PlacementIDState early = state.State(ad);
        clock.Advance(1ms);
        return std::pair(early, state.State(ad));
    };
    using enum PlacementIDState;
    // Four failures in a row rest the placement for 90 seconds, a success ends that rest, and a
    // fifth failure in a row disables it.
    EXPECT_EQ(stateAfter("----"), std::pair(CalmDown, Idle));
    EXPECT_EQ(stateAfter("----+"), std::pair(Idle, Idle));
    EXPECT_EQ(stateAfter("-----"), std::pair(Disable, Disable));
    // A success does not clear the total: 4+4+4+2 = 14 failures still mean a rest, while 4+4+4+3 =
    // 15 disable the placement although the last run is three long.
    EXPECT_EQ(stateAfter("----+----+----+--"), std::pair(CalmDown, Idle));
    EXPECT_EQ(stateAfter("----+----+----+---"), std::pair(Disable, Disable));
}

TEST_F(Mediation, AfterAStartWithoutNetworkThePlayersWishLoadsAgain) {
    Simulation().ScriptOf(Network::Admob).load = Load::NoFill;
    // Shortens the rest after a failure to the 30 seconds that the clock advances below; the state
    // test above sees 90 without this setting.
    Start({"admob#A1", "admob#A2"}, R"("id_failure_retry_interval": 30)");
    EXPECT_FALSE(Ads().CanShowVideoAd("Test"));
    EXPECT_THAT(NewRequests(), ElementsAre("A1", "A2"));

    Simulation().ScriptOf(Network::Admob).load = Load::Fill;
    clock.Advance(30s);
    // The show starts from inside the ready notification, so the ad must already be usable when
    // listeners hear of it.
    const auto updates = Ads().OnVideoStatusUpdating.Subscribe([this](bool isReady) {
        if (isReady) ShowVideo();
    });
    // Nothing is ready yet, but asking is the player's wish that sets the loads going again.
    EXPECT_FALSE(Ads().CanShowVideoAd("Test"));
    WaitForLoads();
    EXPECT_THAT(heard, ElementsAre("start A1"));
}

TEST_F(Mediation, AHangingLoadKeepsItsNetworksSlot) {
    Simulation().ScriptOf(Network::IronSource).load = Load::Hang;
    Start({"ironsource#I1", "ironsource#I2"});
    // An hour without an answer does not free the slot, so I2 is not requested.
    clock.Advance(1h);
    EXPECT_FALSE(Ads().CanShowVideoAd("Test"));
    EXPECT_THAT(NewRequests(), ElementsAre("I1"));
}

TEST_F(Mediation, APlacementThatFailsToShowIsBlackListedForTheRun) {
    Start({"ironsource#I#9", "admob#A#9"});
    NewRequests();
    Simulation().ScriptOf(Network::IronSource).show = Show::Fail;
    EXPECT_THAT(Watch(), IsEmpty());
    clock.Advance(2h);
    EXPECT_THAT(Watch(), Contains("paid A"));
    EXPECT_THAT(NewRequests(), ElementsAre("A"));
}

TEST_F(Mediation, ExpiredAdsAreDroppedAndLoadedAfresh) {
    Start({"admob#A#9", "facebook#F#9"});
    NewRequests();
    Simulation().ExpireLoadedAds();
    EXPECT_THAT(Watch(), IsEmpty());
    EXPECT_FALSE(Ads().IsShowingAd());
    EXPECT_FALSE(Ads().CanShowVideoAd("Test"));
    EXPECT_THAT(NewRequests(), ElementsAre("A", "F"));
}

TEST_F(Mediation, TheRunningShowKeepsItsListenerAndPaysOnce) {
    // The cap of 1 takes A out after its first show, so the second show falls to I.
    Start({"admob#A#1", "ironsource#I#9"});
    ShowVideo();
    Wait(1s);
    // A request during a running show is turned away, and its listener must not hear the end of A
    // either.
    Ads().ShowVideo("Other", {.OnAdDismiss = [](auto&&...) { ADD_FAILURE(); }});
    EXPECT_TRUE(Ads().IsShowingAd());
    Wait(5s);

    const AdItem first{AdFormat::video, AdPlatform::admob, "A"};
    // Repeats A's closing report, first with no show running and then during I's show; neither may
    // pay again or end I.
    Manager().monetizationAdsClosedWithReward(first, true);
    ShowVideo();
    Manager().monetizationAdsClosedWithReward(first, true);
    Wait(1s);
    EXPECT_TRUE(Ads().IsShowingAd());
    EXPECT_THAT(heard, ElementsAre("start A", "paid A", "start I"));
}

TEST_F(Mediation, AShowThatHangsGivesWayAfterFiveSeconds) {
    Start({"ironsource#I#9", "admob#A#9"});
    Simulation().ScriptOf(Network::IronSource).show = Show::Hang;
    ShowVideo();
    // A hanging show does not report by itself, so the test sends the start in the network's
    // place.
    Manager().monetizationAdsWillStart({AdFormat::video, AdPlatform::ironsource, "I"}, "");
    Wait(4.5);
    ShowVideo();
    Wait(0.5);
    EXPECT_THAT(heard, ElementsAre("start I"));
    EXPECT_THAT(Watch(), ElementsAre("unpaid I", "start A", "paid A"));
}

TEST_F(Mediation, AShowThatNeverClosesStopsCountingAndIsDismissedInTheEnd) {
    Start({"ironsource#I#9"});
    Simulation().ScriptOf(Network::IronSource).show = Show::Hang;
    ShowVideo();
    Manager().monetizationAdsWillStart({AdFormat::video, AdPlatform::ironsource, "I"}, "");
    // Two limits apply: after 6 seconds the show no longer counts as showing, but its listener
    // hears "unpaid" only later, within 61 seconds.
    Wait(6s);
    EXPECT_FALSE(Ads().IsShowingAd());
    EXPECT_THAT(heard, ElementsAre("start I"));
    Wait(55s);
    EXPECT_THAT(heard, ElementsAre("start I", "unpaid I"));
}

TEST_F(Mediation, TheSingleTopStrategyWantsOnePlacementAndOnlyWhileNoneIsLoadingOrReady) {
    Manager().ConfigMonetizationAds(AdFormat::video, ModelOf({"admob#A", "facebook#F"}));
    // The strategy keeps looking at this object, so the changes made to it below steer what it
    // wants next.
    MediationComponents components{.config = {{AdFormat::video, ModelOf({"admob#A", "facebook#F"})}}};
    VoskMonetizationAdsRequestSingleTop strategy;
    strategy.ConfigComponents(components);
    const auto wanted = [&] { return strategy.OrderedRequestCandidates(AdFormat::video, PlacementKey::global); };
    const AdItem first{AdFormat::video, AdPlatform::admob, "A"};
    const AdItem second{AdFormat::video, AdPlatform::fb_an, "F"};

    EXPECT_THAT(wanted(), ElementsAre(first));
    components.requestState.OnBeginRequest(first);
    EXPECT_THAT(wanted(), IsEmpty());
    components.requestState.OnFinishRequest(first, false);
    EXPECT_THAT(wanted(), ElementsAre(second));
    components.cache.CacheReadyMonetizationAds(first);
    EXPECT_THAT(wanted(), IsEmpty());
}

TEST_F(Mediation, AVideoWaitsWhileTheWindowIsMinimised) {
    Start({"admob#A"});
    ShowVideo();
    Wait(1s);
    GetWorld().SetPaused(true);
    clock.Advance(1min);
    GetWorld().SetPaused(false);
    Wait(1s);
    // The test has lifted its own pause, but the running video still holds the world paused. The
    // minute away did not count towards its length.
    EXPECT_TRUE(GetWorld().IsPaused());
    Wait(3s);
    EXPECT_THAT(heard, ElementsAre("start A", "paid A"));
}

TEST_F(Mediation, WithoutAConfigurationNoVideoIsEverReady) {
    Ads().Initialize();
    EXPECT_FALSE(Ads().CanShowVideoAd("Test"));
    EXPECT_THAT(Watch(), IsEmpty());
    EXPECT_THAT(NewRequests(), IsEmpty());
}

TEST_F(Mediation, AWatchedVideoIsTrackedWithItsPlace) {
    Velmora::TrackService::Instance().Setup();
    Start({"admob#unit-12345"});
    ShowVideo("DoubleCash");
    Wait(70s);

    EXPECT_THAT(Platform::Use<Simulated::SdkJournal>().Lines(),
                Contains(HasSubstr("watch_video_by_AdsPosition main=DoubleCash")));
    std::string sent;
    for (const auto& event : Platform::Use<Simulated::LocalBackend>().RecentEvents()) sent += event.json;
    for (const char* text :
         {"watch_video", "complete_video", "video_imp", "mediation_fill", "[admob-~12345],", "has reward"}) {
        EXPECT_THAT(sent, HasSubstr(text));
    }
}

TEST_F(Mediation, BadPlacementsAreDroppedAndTheRestKeepTheirOrder) {
    for (const char* bad : {"FACEBOOK#P2", "nobody#P4#1", "admob#P6#many", "admob#P7#"}) ExpectLog(bad);
    // A cap that is empty or not a number drops the placement, while a missing cap means 1. A bare
    // "vungle" stays with an empty id, hence the two spaces in its expected line.
    const MediationModel model = ModelOf({"admob#P1#2", "FACEBOOK#P2", "facebook#P3", "nobody#P4#1", "AdMob#P5",
                                          "admob#P6#many", "admob#P7#", "vungle"});
    Texts placements;
    for (const auto& placement : model.GetPlacementModel(PlacementKey::global)->placementIdModels) {
        placements.push_back(fmt::format("{} {} {}", NameOf(placement.platform), placement.placementId, placement.cap));
    }
    EXPECT_THAT(placements, ElementsAre("admob P1 2", "fb_an P3 1", "admob P5 1", "vungle  1"));

    // A null placement_config still gives one placement model without ids, so index 0 can be read.
    const auto empty = Engine::FromJson<VoskTestAnalysisAdsConfig>(R"({"placement_config": null})");
    EXPECT_THAT(VoskMonetizationAdsConfigConvert::ToInitializationModel(empty).placementModels.at(0).placementIdModels,
                IsEmpty());
}

TEST_F(Mediation, TheSavedModelServesTheNextRunAndHoldsNoApiKey) {
    Manager().ConfigMonetizationAds(AdFormat::video, ModelOf({"admob#A", "admob#B"}, R"("api_key": "hush")"));
    EXPECT_THAT(preferences.GetString(SavedVideoKey), Not(HasSubstr("hush")));

    RestartWorld();
    // Without a model the manager falls back on the saved one; B returns with order 2, as orders
    // count from 1.
    Manager().ConfigMonetizationAds(AdFormat::video, std::nullopt);
    const MediationModel* model = Manager().GetMonetizationInitializationConfig(AdFormat::video);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->placementModels.at(0).placementIdModels.at(1).placementOrder, 2);

    RestartWorld();
    ExpectLog("unreadable");
    ExpectLog("No video Config");
    preferences.SetString(SavedVideoKey, "{\"SDKs\": 7");
    Manager().ConfigMonetizationAds(AdFormat::video, std::nullopt);
    EXPECT_EQ(Manager().GetMonetizationInitializationConfig(AdFormat::video), nullptr);
}

TEST_F(Mediation, ADeviceDrawsForInternalEventsOnlyWhenThePercentageChanges) {
    constexpr char StateKey[] = "vosk_ad_internal_event_state_key";
    const auto runWith = [&](int percentage) {
        RestartWorld();
        Manager().ConfigMonetizationAds(AdFormat::video, MediationModel{.internalEventPercentage = percentage});
        return preferences.GetInt(StateKey);
    };
    EXPECT_EQ(runWith(0), 0);
    EXPECT_EQ(runWith(100), 1);
    // A value written by hand shows whether the next run draws: 100 again leaves it alone, 99
    // replaces it.
    preferences.SetInt(StateKey, -1);
    EXPECT_EQ(runWith(100), -1);
    EXPECT_EQ(runWith(99), 1);
}

TEST_F(Mediation, TheDispatcherRunsEachThreadsActionsInOrderAndOutsideItsLock) {
    using Dispatcher = VoskUnityAdsMainThreadDispatcher;
    constexpr int Count = 500;
    Dispatcher::Active();
    // Has to outlive the last Step, since queued actions append to these lists by reference.
    std::array<std::vector<int>, 3> arrived;
    {
        std::vector<std::jthread> threads;
        threads.reserve(arrived.size());
        for (std::vector<int>& list : arrived) {
            threads.emplace_back([&list] {
                for (int i = 0; i < Count; ++i) Dispatcher::Enqueue([&list, i] { list.push_back(i); });
            });
        }
        // Actions run while the threads may still be adding; leaving the block joins the threads,
        // and the later Step runs what remains.
        Step(20);
    }

    ExpectLog("broken report");
    Dispatcher::Enqueue([] { throw std::runtime_error("broken report"); });
    // The temporary jthread joins inside the action. If the queue's lock were held while actions
    // run, the inner Enqueue would wait forever. Its arrival also shows that the exception before
    // it did not stop the queue.
    Dispatcher::Enqueue(
        [this] { std::jthread([this] { Dispatcher::Enqueue([this] { heard.push_back("inner"); }); }); });
    Step();
    EXPECT_THAT(heard, ElementsAre("inner"));
    for (const std::vector<int>& list : arrived) {
        EXPECT_EQ(list.size(), size_t{Count});
        EXPECT_TRUE(std::ranges::is_sorted(list));
    }
}

}  // namespace
}  // namespace Testing
