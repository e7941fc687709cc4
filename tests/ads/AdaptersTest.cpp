/*
 * Runs the same scenarios against the adapter of each simulated ad network, then tests cases that
 * belong to particular networks. A test scripts how the simulated SDK loads and shows, drives the
 * helpers through the AdsTest fixture, and compares the starts and dismissals collected in heard.
 * The Facebook test replaces the SDK with one whose callbacks are called by hand, which allows
 * orders of events that the simulation does not script.
 */
#include <deque>

#include "ads/AdsTest.h"
#include "ads/helpers/VoskBannerAdHelper.h"
#include "ads/helpers/VoskInterstitialHelper.h"
#include "ads/helpers/VoskVideoAdHelper.h"
#include "platform/sdk/ads/FacebookSdk.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace VoskUnityAdsHelper;
using Simulated::AdNetwork;
using testing::ElementsAre;
using testing::IsEmpty;

// What differs between the networks, so that the shared tests can adjust their expectations.
struct NetworkCase {
    std::string name;
    AdNetwork network;
    bool hasBanners;
    /// The others tell of a failed show as of an ad closed without a reward.
    bool reportsFailedShows;
};

class EveryAdapter : public AdsTest, public testing::WithParamInterface<NetworkCase> {
protected:
    std::string Id(const std::string& kind = "video") const { return "sample-" + GetParam().name + "-" + kind; }
    // For admob this gives "admob#sample-admob-video#9". The part before the first # names the
    // network, and the middle one is the id that appears in heard.
    Texts Placements(const std::string& kind = "video") const { return {GetParam().name + "#" + Id(kind) + "#9"}; }
    Simulated::AdSimulation::Script& Script() { return Simulation().ScriptOf(GetParam().network); }
};

TEST_P(EveryAdapter, LoadsShowsRewardsClosesEarlyFindsNoFillAndFailsToShow) {
    Start(Placements());
    ASSERT_TRUE(Ads().CanShowVideoAd("Test"));
    EXPECT_THAT(Watch(), ElementsAre("start " + Id(), "paid " + Id()));

    ShowVideo();
    Wait(2s);
    EXPECT_TRUE(GetWorld().IsPaused());
    // Set before the close, so that the load which follows the dismissed ad is the one that finds
    // nothing.
    Script().load = Load::NoFill;
    Click("SampleVideo/Close");
    WaitForLoads();
    EXPECT_THAT(heard, ElementsAre("start " + Id(), "unpaid " + Id()));
    EXPECT_EQ(GetWorld().Find("SampleVideo"), nullptr);

    EXPECT_FALSE(Ads().CanShowVideoAd("Test"));
    // Without a loaded ad, showing must not report a start or a dismissal.
    EXPECT_THAT(Watch(), IsEmpty());
    Script().load = Load::Fill;
    clock.Advance(90s);
    // The answer is not checked yet. Loads get time to finish first, and only the next call has to
    // say yes.
    Ads().CanShowVideoAd("Test");
    WaitForLoads();
    ASSERT_TRUE(Ads().CanShowVideoAd("Test"));

    Script().show = Show::Fail;
    // A failed show never reports a start. Networks that report the failure leave heard empty,
    // while for the others it looks like an ad closed without a reward.
    EXPECT_EQ(Watch(), GetParam().reportsFailedShows ? Texts{} : Texts{"unpaid " + Id()});
    EXPECT_FALSE(Ads().IsShowingAd());
}

TEST_P(EveryAdapter, DismissesAVideoThatFailsAfterItsStart) {
    Start(Placements());
    // Once the start has been reported, every network must also report a dismissal, whether or not
    // it reports failed shows.
    Script().show = Show::FailAfterStart;
    EXPECT_THAT(Watch(), ElementsAre("start " + Id(), "unpaid " + Id()));
    EXPECT_FALSE(Ads().IsShowingAd());
}

TEST_P(EveryAdapter, ReportsAClickOnAVideoAndStillPays) {
    Start(Placements());
    Texts clicks;
    VoskVideoAdHelper::Instance().SetVideoDidClickHandler(
        [&clicks](AdPlatform, std::string_view, const std::string& id) { clicks.push_back(id); });
    ShowVideo();
    Wait(1s);
    Click("SampleVideo/Picture");
    Wait(5s);
    // Unity's simulated SDK passes on no clicks, so no click is expected there, but the reward
    // still is.
    const bool sdkTellsOfClicks = GetParam().network != AdNetwork::Unity;
    EXPECT_EQ(clicks, sdkTellsOfClicks ? Texts{Id()} : Texts{});
    EXPECT_THAT(heard, ElementsAre("start " + Id(), "paid " + Id()));
}

/// This is the one that gives ThreadSanitizer something to see.
TEST_P(EveryAdapter, PaysOnceForEachVideoWhileTheSdkThreadRunsBesideTheFrame) {
    Simulation().SetRacing(true);
    Start(Placements());
    const auto stepUntil = [this](const auto& condition) {
        // The limit is measured in real time, because the loop itself moves the test's clock. If
        // it runs out, the loop just ends and the counts at the end of the test fail.
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            // Frame time stands still, so that a slow thread is not taken for a lost report.
            clock.Advance(250ms);
            simulated.Update();
            GetWorld().Step(0);
        }
    };
    for (int i = 0; i < 3; ++i) {
        stepUntil([] { return Ads().CanShowVideoAd("Test"); });
        ShowVideo();
        stepUntil([] { return !Ads().IsShowingAd(); });
    }
    EXPECT_EQ(std::ranges::count(heard, "start " + Id()), 3);
    // Three starts and three dismissals. A report that came twice or got lost would change the
    // total.
    EXPECT_EQ(heard.size(), 6u);
}

TEST_P(EveryAdapter, ShowsAnInterstitialThatCountsAsRewardedEvenWhenSkipped) {
    auto& interstitials = VoskInterstitialHelper::Instance();
    interstitials.SetInterstitialDidFinishHandler(
        [this](AdPlatform, std::string_view, const std::string& id, bool reward) {
            heard.push_back((reward ? "paid " : "unpaid ") + id);
        });
    // Interstitials must not raise the status event of videos, so any call here fails the test.
    const auto videoUpdates = Ads().OnVideoStatusUpdating.Subscribe([](bool) { ADD_FAILURE(); });
    interstitials.StartWithConfigure(ModelOf(Placements("interstitial")));
    WaitForLoads();

    interstitials.ShowInterstitial("Test");
    Wait(1s);
    Click("SampleInterstitial/Close");
    WaitForLoads();
    // Closed after one second and still counted as paid. An interstitial reports no start here, so
    // this is the only entry.
    EXPECT_THAT(heard, ElementsAre("paid " + Id("interstitial")));
    // The next interstitial has been loaded by now, without another request from the test.
    EXPECT_TRUE(interstitials.IsInterstitialReady("Test"));
}

TEST_P(EveryAdapter, ShowsABannerAsSoonAsItLoadsOrSaysThatItHasNone) {
    if (!GetParam().hasBanners) ExpectLog(GetParam().name + " Banner is not integrated!!!");
    auto& banners = VoskBannerAdHelper::Instance();
    banners.StartWithConfigure(ModelOf(Placements("banner")));
    // The second round shows that a banner comes back after ShowBanner has taken the current one
    // down.
    for (int round = 0; round < 2; ++round) {
        Wait(2s);
        EXPECT_EQ(banners.IsBannerShowing(), GetParam().hasBanners);
        EXPECT_EQ(GetWorld().Find("SampleBanner") != nullptr, GetParam().hasBanners);
        EXPECT_FALSE(GetWorld().IsPaused());
        // Called while a banner is showing, this removes it by the next step, and its successor
        // appears during the wait of the next round.
        banners.ShowBanner();
        Step();
        EXPECT_EQ(GetWorld().Find("SampleBanner"), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Ads, EveryAdapter,
                         testing::Values(NetworkCase{"admob", AdNetwork::Admob, true, false},
                                         NetworkCase{"applovin", AdNetwork::Applovin, true, false},
                                         NetworkCase{"facebook", AdNetwork::Facebook, true, true},
                                         NetworkCase{"ironsource", AdNetwork::IronSource, false, true},
                                         NetworkCase{"unity", AdNetwork::Unity, true, true},
                                         NetworkCase{"vungle", AdNetwork::Vungle, false, false}),
                         [](const auto& info) { return info.param.name; });

using Adapters = AdsTest;

TEST_F(Adapters, AStubOrANetworkWithoutItsKeyLeavesTheOthersWorking) {
    ExpectLog("adcolony Video is not integrated!!!");
    ExpectLog("app id is empty");
    MediationModel model = ModelOf({"adcolony#S", "admob#A", "fyber#N", "vungle#V"});
    // Takes the key away from admob alone, so its load cannot be made yet.
    model.SDKs->admob->app_id.clear();
    Manager().ConfigMonetizationAds(AdFormat::video, model);
    Manager().StartRequest(AdFormat::video);
    WaitForLoads();
    // Of the four placements only vungle's leads to a request at this point.
    EXPECT_THAT(NewRequests(), ElementsAre("V"));

    // The load has waited, and is made when another format brings the key.
    Manager().ConfigMonetizationAds(AdFormat::interstitials, ModelOf({"admob#I"}));
    // Only the waiting video is requested. The interstitial is merely configured, as StartRequest
    // was called for videos alone.
    EXPECT_THAT(NewRequests(), ElementsAre("A"));
}

TEST_F(Adapters, VungleClosesAnAdThatNeverFinishesAndServesNoMore) {
    Start({"vungle#V#9"});
    ShowVideo();
    Step();
    // The ad's screen goes away, and the SDK says nothing.
    GetWorld().Find("SampleVideo")->Destroy();
    GetWorld().Step(0);
    // The result is dropped on purpose: it marks the requests so far as seen, so that the check at
    // the end covers only later ones.
    NewRequests();
    WaitForLoads();
    EXPECT_THAT(heard, ElementsAre("start V", "unpaid V"));
    EXPECT_FALSE(Ads().CanShowVideoAd("Test"));
    EXPECT_THAT(NewRequests(), IsEmpty());
}

/// An SDK whose callbacks the test calls by hand.
class HandDrivenSdk : public Platform::FacebookSdk {
public:
    // Claims to be valid at all times and does nothing by itself, so every step of an ad's life
    // comes from the callbacks that the test calls.
    struct InertAd : Ad {
        void Load() override {}
        bool IsValid() const override { return true; }
        void Show() override {}
    };

    void Initialize() override {}
    void AddTestDevice(const std::string&) override {}
    void SetChildDirected(bool) override {}
    std::unique_ptr<Ad> CreateAd(Platform::AdKind, const std::string& id, const std::string&,
                                 Callbacks callbacks) override {
        lastId = id;
        // Kept in the order of creation, so ads[0] belongs to the first ad and ads[1] to its
        // successor.
        ads.push_back(std::move(callbacks));
        return std::make_unique<InertAd>();
    }

    std::string lastId;
    // A deque, because adding to its end leaves references to earlier elements valid. A callback
    // of ads[0] may still be running when the adapter creates the next ad.
    std::deque<Callbacks> ads;
};

TEST_F(Adapters, FacebookPaysForACompletedVideoWithoutACloseAndIgnoresAnOldAdsCallbacks) {
    Platform::Provided<Platform::FacebookSdk, HandDrivenSdk> sdk;
    appInfo.isDevelopmentBuild = true;
    Start({"facebook#123#9"});
    EXPECT_EQ(sdk.lastId, "OOP_SW_6_74_15D_LHK_ZDJCMIY#123");

    sdk.ads[0].didLoad();
    ShowVideo();
    sdk.ads[0].willLogImpression();
    sdk.ads[0].complete();
    // didClose is never called for this ad. Completion followed by the end of the activity has to
    // be enough for the reward.
    sdk.ads[0].activityDestroyed();
    EXPECT_THAT(heard, ElementsAre("start 123", "paid 123"));

    ASSERT_EQ(sdk.ads.size(), 2u);
    sdk.ads[1].didLoad();
    // The failure comes from the first ad after its successor has loaded, and must not stop that
    // successor from being shown.
    sdk.ads[0].didFailWithError("late");
    heard.clear();
    ShowVideo();
    sdk.ads[1].willLogImpression();
    // The old ad completes and closes during the new one's show. Neither may end that show or earn
    // its reward, so the dismissal below is unpaid.
    sdk.ads[0].complete();
    sdk.ads[0].didClose();
    EXPECT_TRUE(Ads().IsShowingAd());
    sdk.ads[1].didClose();
    EXPECT_THAT(heard, ElementsAre("start 123", "unpaid 123"));
}

}  // namespace
}  // namespace Testing
