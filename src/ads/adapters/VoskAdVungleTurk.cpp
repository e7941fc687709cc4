/*
 * Runs Vungle ads and watches for one that closes without its finished event. Loads asked for
 * before the SDK is up wait in a queue that OnSdkInitialized drains. Events name a placement id,
 * so each is reported for every ad configured with that id. Show marks the format as not closed,
 * OnAdFinished marks it closed, and a routine begun at the start event checks that mark.
 */
#include "ads/adapters/VoskAdVungleTurk.h"

#include <algorithm>

#include "ads/adapters/UnityAdSDKInitializtionCoordinator.h"
#include "ads/utilities/VoskUnityAdsMainThreadDispatcher.h"
#include "platform/Service.h"

namespace VoskUnityAdsHelper {
namespace {

/// In frame time, which stands still while an ad is really on screen.
constexpr double CloseCheckSeconds = 0.1;

using Platform::VungleSdk;

VungleSdk& Sdk() {
    return Platform::Use<VungleSdk>();
}

}  // namespace

void VoskAdVungleTurk::Init(AdFormat /*format*/, const SdkConfig& config) {
    if (IsPlatformInitialized() || config.app_id.empty()) return;
    // The adapter counts as initialized from here, before the SDK does; _isSDKInitialized tells
    // when the SDK itself is ready.
    OnPlatformInitialized();

    const auto calling = [this](auto method) { return OnMainThread(*this, std::bind_front(method, this)); };
    Sdk().Subscribe({.initialized = calling(&VoskAdVungleTurk::OnSdkInitialized),
                     .playableChanged = calling(&VoskAdVungleTurk::OnAdPlayableStateUpdate),
                     .started = calling(&VoskAdVungleTurk::OnAdStarted),
                     .finished = calling(&VoskAdVungleTurk::OnAdFinished)});
    Sdk().UpdateConsentStatus(true, "1.0");
    Sdk().Initialize(config.app_id);
    UnityAdSDKInitializtionCoordinator::Instance().AddApplicationPauseHandler(
        *this, [](bool paused) { Sdk().OnApplicationPause(paused); });
}

bool VoskAdVungleTurk::CanExplicitLoad(const AdItem& ad) const {
    if (_adCloseExceptionHappened || _loading.contains(ad)) return false;
    return _isSDKInitialized ? !Sdk().IsAvailable(ad.placementId) : HasRoomFor(ad, _adNeedLoadBeforeSdkInit);
}

void VoskAdVungleTurk::Load(const AdItem& ad) {
    if (!_isSDKInitialized) {
        // Queued once per ad and not yet reported as requested; that report comes when
        // OnSdkInitialized calls Load again.
        if (std::ranges::count(_adNeedLoadBeforeSdkInit, ad) == 0) _adNeedLoadBeforeSdkInit.push_back(ad);
        return;
    }
    _loading.insert(ad);
    Sdk().Load(ad.placementId);
    Manager().monetizationAdsDidRequest(ad);
}

bool VoskAdVungleTurk::CanShow(const AdItem& ad) {
    return _isSDKInitialized && !_adCloseExceptionHappened && Sdk().IsAvailable(ad.placementId);
}

void VoskAdVungleTurk::Show(const AdItem& ad) {
    _closedNormally[ad.adFormat] = false;
    Sdk().Play(ad.placementId);
}

void VoskAdVungleTurk::OnSdkInitialized() {
    // Set first, or Load would queue the ads again. Queued ads that the SDK already has available
    // are then skipped by CanExplicitLoad.
    _isSDKInitialized = true;
    for (const AdItem& ad : std::exchange(_adNeedLoadBeforeSdkInit, {})) {
        if (CanExplicitLoad(ad)) Load(ad);
    }
}

void VoskAdVungleTurk::OnAdPlayableStateUpdate(const std::string& id, bool playable) {
    for (const AdItem& ad : ConfiguredAds(id)) {
        // Playable is reported even when no load was pending, but not playable counts as a failure
        // only when one was.
        const bool wasLoading = _loading.erase(ad) > 0;
        if (playable) {
            Manager().monetizationAdsLoaded(ad);
        } else if (wasLoading) {
            Manager().monetizationAdsDidLoadFailed(ad, "load fail");
        }
    }
}

void VoskAdVungleTurk::OnAdStarted(const std::string& id) {
    for (const AdItem& ad : ConfiguredAds(id)) {
        ReportStart(ad);
        UnityAdSDKInitializtionCoordinator::Instance().BeginCoroutine(CheckWhetherCloseNormally(ad));
    }
}

void VoskAdVungleTurk::OnAdFinished(const std::string& id, VungleSdk::Result result) {
    for (const AdItem& ad : ConfiguredAds(id)) {
        _closedNormally[ad.adFormat] = true;
        ReportImpressionAndClose(ad, result.isCompletedView);
        if (result.wasCallToActionClicked) Manager().monetizationAdsDidClick(ad);
    }
}

Engine::Routine VoskAdVungleTurk::CheckWhetherCloseNormally(AdItem ad) {
    co_await Engine::Seconds(CloseCheckSeconds);
    // With the finished event in, there is nothing to do. Without it the ad is closed here, with
    // no reward for a video, and the flag makes CanExplicitLoad and CanShow refuse from then on.
    if (_closedNormally[ad.adFormat]) co_return;
    _adCloseExceptionHappened = true;
    Manager().monetizationAdsClosedWithReward(ad, ad.adFormat != AdFormat::video);
}

}  // namespace VoskUnityAdsHelper
