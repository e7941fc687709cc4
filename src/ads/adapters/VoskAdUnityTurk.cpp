/*
 * Runs Unity Ads, where full-screen content is announced by SDK events and banners are loaded on
 * request. Init subscribes once; ready and no-fill events carry a placement id, which
 * FullScreenAds turns into the configured ads to report. A banner load waits in a routine until
 * the SDK has initialized and then reports through its own callbacks. Show follows full-screen ads
 * from start to finish and hands banners to ShowBanner.
 */
#include "ads/adapters/VoskAdUnityTurk.h"

#include "ads/utilities/VoskUnityAdsMainThreadDispatcher.h"
#include "platform/Service.h"

namespace VoskUnityAdsHelper {
namespace {

constexpr double InitPollSeconds = 0.5;

using Platform::UnitySdk;

UnitySdk& Sdk() {
    return Platform::Use<UnitySdk>();
}

}  // namespace

void VoskAdUnityTurk::Init(AdFormat /*format*/, const SdkConfig& config) {
    // With no app id or no support the platform stays uninitialized, so a later Init can try
    // again.
    if (IsPlatformInitialized() || config.app_id.empty() || !Sdk().IsSupported()) return;
    // Subscribed before Initialize, or an early ready event could be missed.
    Sdk().Subscribe(
        {.ready = OnMainThread(*this, std::bind_front(&VoskAdUnityTurk::OnContentReady, this)),
         .stateChanged = OnMainThread(*this, std::bind_front(&VoskAdUnityTurk::OnContentStateChanged, this))});
    Sdk().SetMetaData("gdpr", "consent", "true");
    Sdk().Initialize(config.app_id, false);
    OnPlatformInitialized();
}

bool VoskAdUnityTurk::CanExplicitLoad(const AdItem& ad) const {
    return ad.adFormat == AdFormat::banner && !Sdk().IsBannerLoaded();
}

void VoskAdUnityTurk::Load(const AdItem& ad) {
    if (ad.adFormat != AdFormat::banner) return;
    VoskUnityAdsMainThreadDispatcher::Instance().StartRoutine(LoadBannerWhenInitFinish(ad));
}

bool VoskAdUnityTurk::CanShow(const AdItem& ad) {
    return ad.adFormat == AdFormat::banner || Sdk().IsReady(ad.placementId);
}

void VoskAdUnityTurk::Show(const AdItem& ad) {
    if (ad.adFormat == AdFormat::banner) return ShowBanner(ad);
    const auto started = OnMainThread(*this, [this, ad] { ReportStart(ad); });
    const auto finished = OnMainThread(*this, [this, ad](UnitySdk::ShowResult result) { OnFinished(ad, result); });
    if (!Sdk().Show(ad.placementId, started, finished)) {
        Manager().monetizationAdsWillStart(ad, "the placement has no content to show");
    }
}

void VoskAdUnityTurk::DestroyBanner(const AdItem& /*ad*/) {
    Sdk().DestroyBanner();
}

std::vector<AdItem> VoskAdUnityTurk::FullScreenAds(const std::string& id) const {
    std::vector<AdItem> ads = ConfiguredAds(id);
    // A banner may share the id but reports its load through its own callbacks, so it is taken out
    // here.
    std::erase(ads, Ad(AdFormat::banner, id));
    return ads;
}

void VoskAdUnityTurk::OnContentReady(const std::string& id, UnitySdk::ContentState state) {
    // The SDK is asked again because the event crosses to the main thread, and the content may
    // have changed meanwhile.
    if (state != UnitySdk::ContentState::Ready || !Sdk().IsReady(id)) return;
    for (const AdItem& ad : FullScreenAds(id)) Manager().monetizationAdsLoaded(ad);
}

void VoskAdUnityTurk::OnContentStateChanged(const std::string& id, UnitySdk::ContentState state) {
    if (state != UnitySdk::ContentState::NoFill) return;
    for (const AdItem& ad : FullScreenAds(id)) Manager().monetizationAdsDidLoadFailed(ad, "NoFill");
}

void VoskAdUnityTurk::OnFinished(const AdItem& ad, UnitySdk::ShowResult result) {
    if (result == UnitySdk::ShowResult::Failed) return Manager().monetizationAdsWillStart(ad, "show fail");
    // Finished gives the reward, and any other result short of Failed closes without it.
    ReportImpressionAndClose(ad, result == UnitySdk::ShowResult::Finished);
}

void VoskAdUnityTurk::ShowBanner(const AdItem& ad) {
    const auto shown = Engine::WhileAlive(*this, [this, ad] { ReportStartAndImpression(ad); });
    const auto hidden = Engine::WhileAlive(*this, [this, ad] { Manager().monetizationAdsClosedWithReward(ad, true); });
    Sdk().ShowBanner(ad.placementId, shown, hidden);
}

// Takes the ad by value, because the routine outlives the call that made it.
Engine::Routine VoskAdUnityTurk::LoadBannerWhenInitFinish(AdItem ad) {
    while (!Sdk().IsInitialized()) {
        co_await Engine::RealSeconds(InitPollSeconds);
    }
    const auto loaded = [this, ad] { Manager().monetizationAdsLoaded(ad); };
    const auto failed = [this, ad](const std::string& error) { Manager().monetizationAdsDidLoadFailed(ad, error); };
    // Reported only once the SDK is ready, and ahead of LoadBanner so that the request comes
    // before its result.
    Manager().monetizationAdsDidRequest(ad);
    Sdk().LoadBanner(ad.placementId, Engine::WhileAlive(*this, loaded), Engine::WhileAlive(*this, failed));
}

}  // namespace VoskUnityAdsHelper
