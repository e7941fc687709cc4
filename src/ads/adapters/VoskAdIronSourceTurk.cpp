/*
 * Runs ironSource videos and interstitials by instance id. Init starts the SDK for each format,
 * while SetUpSDK runs once and wires consent, pauses and callbacks for both. A callback brings an
 * id, from which Subscribe rebuilds the ad before it calls the adapter or the manager on the main
 * thread. Show clears the reward flag for a video, and the rewarded callback sets it.
 */
#include "ads/adapters/VoskAdIronSourceTurk.h"

#include "ads/adapters/UnityAdSDKInitializtionCoordinator.h"
#include "ads/utilities/VoskUnityAdsMainThreadDispatcher.h"
#include "platform/Service.h"
#include "platform/sdk/ads/IronSourceSdk.h"

namespace VoskUnityAdsHelper {
namespace {

using Platform::IronSourceSdk;

IronSourceSdk& Sdk() {
    return Platform::Use<IronSourceSdk>();
}

}  // namespace

void VoskAdIronSourceTurk::Init(AdFormat format, const SdkConfig& config) {
    if (!config.app_id.empty()) Sdk().InitializeDemandOnly(config.app_id, KindOf(format));
    if (!IsPlatformInitialized()) SetUpSDK();
}

bool VoskAdIronSourceTurk::CanExplicitLoad(const AdItem& ad) const {
    // Readiness comes from the SDK, and the set covers the time when an interstitial is requested
    // but not ready; videos are not in it.
    return !Sdk().IsReady(KindOf(ad.adFormat), ad.placementId) && !_loadingInterstitials.contains(ad);
}

void VoskAdIronSourceTurk::Load(const AdItem& ad) {
    // Recorded before the SDK call, so that the result finds it there to erase.
    if (ad.adFormat == AdFormat::interstitials) _loadingInterstitials.insert(ad);
    Sdk().Load(KindOf(ad.adFormat), ad.placementId);
    Manager().monetizationAdsDidRequest(ad);
}

bool VoskAdIronSourceTurk::CanShow(const AdItem& ad) {
    return Sdk().IsReady(KindOf(ad.adFormat), ad.placementId);
}

void VoskAdIronSourceTurk::Show(const AdItem& ad) {
    if (ad.adFormat == AdFormat::video) _hasRewardedVideoReceivedReward = false;
    Sdk().Show(KindOf(ad.adFormat), ad.placementId);
}

void VoskAdIronSourceTurk::SetUpSDK() {
    auto& coordinator = UnityAdSDKInitializtionCoordinator::Instance();
    Sdk().SetConsent(true);
    coordinator.AddIronSourceBridge();
    coordinator.AddApplicationPauseHandler(*this, [](bool paused) { Sdk().OnApplicationPause(paused); });
    Sdk().ValidateIntegration();
    Subscribe(AdFormat::video);
    Subscribe(AdFormat::interstitials);
    OnPlatformInitialized();
}

void VoskAdIronSourceTurk::Subscribe(AdFormat format) {
    // Turns a method of the adapter or the manager into an id callback: a failed load of i1 calls
    // OnLoadFailed with the ad of i1 and the error text.
    const auto calling = [&](auto method, auto* target) {
        return OnMainThread(*this, [this, format, method, target](const std::string& id, const auto&... details) {
            (target->*method)(Ad(format, id), details...);
        });
    };
    const auto reward = [this](const std::string& /*id*/) { _hasRewardedVideoReceivedReward = true; };
    Sdk().Subscribe(KindOf(format),
                    {.loaded = calling(&VoskAdIronSourceTurk::OnLoaded, this),
                     .loadFailed = calling(&VoskAdIronSourceTurk::OnLoadFailed, this),
                     .opened = calling(&VoskAdIronSourceTurk::ReportStart, this),
                     .showFailed = calling(&IVoskMonetizationAdsManager::monetizationAdsWillStart, &Manager()),
                     .clicked = calling(&IVoskMonetizationAdsManager::monetizationAdsDidClick, &Manager()),
                     .rewarded = OnMainThread(*this, reward),
                     .closed = calling(&VoskAdIronSourceTurk::ReportCloseAfterReward, this)});
}

void VoskAdIronSourceTurk::OnLoaded(const AdItem& ad) {
    _loadingInterstitials.erase(ad);
    Manager().monetizationAdsLoaded(ad);
}

void VoskAdIronSourceTurk::OnLoadFailed(const AdItem& ad, const std::string& error) {
    // Erased before the report, so that a retry from within it is not refused. For a video there
    // is nothing to erase.
    _loadingInterstitials.erase(ad);
    Manager().monetizationAdsDidLoadFailed(ad, error);
}

}  // namespace VoskUnityAdsHelper
