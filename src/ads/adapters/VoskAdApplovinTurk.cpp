/*
 * Runs AppLovin ads by matching words in the SDK's event texts. Load puts a placement into the
 * format's loading slot and Show into its showing slot, and HandleEvent turns each text into a
 * report about whichever placement holds the slot. The texts arrive through the shared
 * coordinator, on the main thread. A loading slot that is not emptied keeps CanExplicitLoad false
 * for its format.
 */
#include "ads/adapters/VoskAdApplovinTurk.h"

#include <fmt/core.h>

#include "ads/adapters/UnityAdSDKInitializtionCoordinator.h"
#include "ads/log/VoskAdDebug.h"
#include "platform/Service.h"
#include "platform/sdk/ads/ApplovinSdk.h"

namespace VoskUnityAdsHelper {
namespace {

using Platform::ApplovinSdk;

ApplovinSdk& Sdk() {
    return Platform::Use<ApplovinSdk>();
}

bool Says(std::string_view event, std::string_view word) {
    return event.find(word) != std::string_view::npos;
}

/// What the SDK's texts call a format.
std::string WordFor(AdFormat format) {
    if (format == AdFormat::video) return "REWARDED";
    return format == AdFormat::banner ? "BANNER" : "INTER";
}

}  // namespace

std::map<AdFormat, int> VoskAdApplovinTurk::MaxRequestConcurrentNumber() const {
    return {{AdFormat::video, 1}, {AdFormat::interstitials, 1}, {AdFormat::banner, 1}};
}

void VoskAdApplovinTurk::Init(AdFormat format, const SdkConfig& config) {
    // Each format needs its entry even when the SDK is already up, since CanExplicitLoad uses at,
    // which throws for a missing one.
    _zones.try_emplace(format);
    if (IsPlatformInitialized()) return;
    if (config.app_id.empty()) return VoskAdDebug::LogError(AdFormat::video, GetPlatform(), "app key is empty");

    auto& coordinator = UnityAdSDKInitializtionCoordinator::Instance();
    Sdk().Initialize({.sdkKey = config.app_id,
                      .verboseLogging = IsDevelopmentBuild(),
                      .hasUserConsent = true,
                      .testAds = IsDevelopmentBuild(),
                      .eventReceiver = coordinator.ApplovinEventReceiver()});
    coordinator.AddApplovinEventsObserver(*this, [this](const std::string& event) { HandleEvent(event); });
    OnPlatformInitialized();
}

bool VoskAdApplovinTurk::CanExplicitLoad(const AdItem& ad) const {
    const Zones& zones = _zones.at(ad.adFormat);
    // Loading a banner also puts it on screen, so a showing banner blocks the next load, while a
    // full-screen ad does not.
    return zones.loading.empty() && (ad.adFormat != AdFormat::banner || zones.showing.empty());
}

void VoskAdApplovinTurk::Load(const AdItem& ad) {
    _zones[ad.adFormat].loading = ad.placementId;
    if (ad.adFormat == AdFormat::banner) {
        Sdk().ShowBanner(ad.placementId, ApplovinSdk::HorizontalCenter, ApplovinSdk::VerticalBottom);
    } else {
        Sdk().Load(KindOf(ad.adFormat), ad.placementId);
    }
    Manager().monetizationAdsDidRequest(ad);
}

bool VoskAdApplovinTurk::CanShow(const AdItem& ad) {
    if (ad.adFormat == AdFormat::banner) return true;
    // A second interstitial would overwrite the showing zone that the first one's close report
    // still needs.
    if (ad.adFormat == AdFormat::interstitials && !_zones[ad.adFormat].showing.empty()) return false;
    return Sdk().IsReady(KindOf(ad.adFormat), ad.placementId);
}

void VoskAdApplovinTurk::Show(const AdItem& ad) {
    Zones& zones = _zones[ad.adFormat];
    zones.showing = ad.placementId;
    // A banner went on screen with its load.
    if (ad.adFormat == AdFormat::banner) return;

    zones.isPlaying = true;
    // A video counts as watched unless the SDK says otherwise.
    if (ad.adFormat == AdFormat::video) _hasRewardedVideoReceivedReward = true;
    Sdk().Show(KindOf(ad.adFormat), ad.placementId);
}

void VoskAdApplovinTurk::DestroyBanner(const AdItem& ad) {
    Sdk().HideBanner();
    _zones[ad.adFormat].showing.clear();
}

void VoskAdApplovinTurk::HandleEvent(const std::string& event) {
    if (Says(event, "REWARDAPPROVED")) _hasRewardedVideoReceivedReward = true;
    if (Says(event, "USERCLOSEDEARLY") || Says(event, "REWARDTIMEOUT")) _hasRewardedVideoReceivedReward = false;

    // A text such as VIDEOBEGAN or CLICKED names no format, so both are tried and isPlaying picks
    // the one on screen.
    for (const AdFormat format : {AdFormat::video, AdFormat::interstitials}) {
        if (!HandleLoadEvent(format, event)) HandleFullScreenEvent(format, event);
    }
    if (!HandleLoadEvent(AdFormat::banner, event)) HandleBannerEvent(event);
}

bool VoskAdApplovinTurk::HandleLoadEvent(AdFormat format, const std::string& event) {
    // For videos this looks for LOADEDREWARDED and then LOADREWARDEDFAILED; for interstitials,
    // LOADEDINTER and LOADINTERFAILED.
    if (Says(event, "LOADED" + WordFor(format))) {
        // TakeLoading empties the slot before the manager is called, so a load started from within
        // the report finds it free.
        Manager().monetizationAdsLoaded(TakeLoading(format));
    } else if (Says(event, fmt::format("LOAD{}FAILED", WordFor(format)))) {
        Manager().monetizationAdsDidLoadFailed(TakeLoading(format), event);
    } else {
        return false;
    }
    return true;
}

void VoskAdApplovinTurk::HandleFullScreenEvent(AdFormat format, const std::string& event) {
    Zones& zones = _zones[format];
    // Taken first, because the hidden branch clears the zone before it reports the close.
    const AdItem ad = Ad(format, zones.showing);
    if (Says(event, "VIDEOBEGAN")) {
        if (zones.isPlaying) ReportStart(ad);
    } else if (Says(event, "VIDEOSTOPPED")) {
        // Playing ends here, but the showing zone is kept, as the hidden text still needs it to
        // name the ad.
        zones.isPlaying = false;
    } else if (Says(event, "CLICKED")) {
        if (zones.isPlaying) Manager().monetizationAdsDidClick(ad);
    } else if (Says(event, "HIDDEN" + WordFor(format))) {
        zones.isPlaying = false;
        zones.showing.clear();
        ReportImpressionAndClose(ad, _hasRewardedVideoReceivedReward);
    }
}

void VoskAdApplovinTurk::HandleBannerEvent(const std::string& event) {
    Zones& zones = _zones[AdFormat::banner];
    const bool isDisplayed = Says(event, "DISPLAYEDBANNER");
    // This report makes the mediation show the banner, which sets the showing zone.
    if (isDisplayed && !zones.loading.empty()) Manager().monetizationAdsLoaded(TakeLoading(AdFormat::banner));
    // Must follow the report above: with b1 loading, the display text frees the loading slot, Show
    // sets showing to b1, and the same text then reports the start and impression of b1.
    if (zones.showing.empty()) return;

    const AdItem ad = Ad(AdFormat::banner, zones.showing);
    if (Says(event, "DISPLAYFAILED")) {
        Manager().monetizationAdsWillStart(ad, event);
    } else if (isDisplayed) {
        ReportStartAndImpression(ad);
    } else if (Says(event, "CLICKED")) {
        Manager().monetizationAdsDidClick(ad);
    } else if (Says(event, "HIDDENBANNER")) {
        zones.showing.clear();
    }
}

AdItem VoskAdApplovinTurk::TakeLoading(AdFormat format) {
    // Gives back the old zone and leaves an empty one: with z1 loading it returns the ad of z1,
    // and a second call would name an empty placement.
    return Ad(format, std::exchange(_zones[format].loading, {}));
}

}  // namespace VoskUnityAdsHelper
