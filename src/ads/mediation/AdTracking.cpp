/*
 * Translates the mediation's ads and formats into the event tracker's own types and sends one or
 * two events for each step. Internal events describe the mediation's work and carry the ad's
 * order. Monetization events are sent in addition for impressions and clicks, and carry the place
 * where the ad was shown. No state is kept here; the tracker holds the version and the switch for
 * internal events.
 */
#include "ads/mediation/AdTracking.h"

#include <algorithm>

#include <fmt/core.h>

#include "backend/events/KorbEventTracker.h"

namespace VoskUnityAdsHelper::AdTracking {
namespace {

namespace Convert = KorbEventSystem::MonetizationAdsEnumToKorbEventHelper;
using InternalEvent = KorbEventSystem::KorbEventAdSDKInternalEventEnum;
using MonetizationEvent = KorbEventSystem::KorbMonetizationEventEnum;

/// A scan names each placement by the end of its id.
constexpr size_t ScanIdLength = 5;

struct MonetizationEvents {
    MonetizationEvent impression;
    MonetizationEvent click;
};

KorbEventSystem::KorbEventTracker& Tracker() {
    return KorbEventSystem::KorbEventTracker::Instance();
}

// The conversion goes by name and not by numeric value, so the two enums may differ in order, but
// renaming a format affects what is tracked.
KorbEventSystem::KorbAdFormatNameEnum Tracked(AdFormat format) {
    return Convert::ConvertAdFormat(NameOf(format));
}

KorbEventSystem::KorbEventAdPlatformEnum Tracked(AdPlatform platform) {
    return Convert::ConvertPlatform(NameOf(platform));
}

// A format outside these three has no monetization events. Callers then send the internal event
// alone.
std::optional<MonetizationEvents> MonetizationEventsOf(AdFormat format) {
    using enum MonetizationEvent;
    if (format == AdFormat::video) return MonetizationEvents{video_imp, video_click};
    if (format == AdFormat::interstitials) return MonetizationEvents{interstitial_imp, interstitial_click};
    if (format == AdFormat::banner) return MonetizationEvents{banner_imp, banner_click};
    return std::nullopt;
}

// The placement key is reported as global whatever key the ad was shown with. `reward` stays true
// unless the caller passes a value, so it tells something only for impressions.
void Internal(InternalEvent event, const AdItem& ad, int order, std::string_view message = {}, bool reward = true) {
    Tracker().TrackAdSDKInternalEvent(event, Tracked(ad.adFormat), Tracked(ad.platform), NameOf(PlacementKey::global),
                                      ad.placementId, order, reward, message);
}

void Monetization(MonetizationEvent event, const AdItem& ad, const std::string& place, bool reward) {
    Tracker().TrackAdEvent(event, Tracked(ad.platform), NameOf(PlacementKey::global), ad.placementId, place, reward);
}

}  // namespace

void SetSdkVersion(const std::string& version) {
    Tracker().ConfigSDKVersion(version);
}

void EnableInternalEvents(bool enable) {
    Tracker().SetAdInternalEventEnable(enable);
}

void Launch() {
    Tracker().TrackAdSDKLaunchEvent();
}

void MediationRequest(AdFormat format) {
    Tracker().TrackAdSDKMediationEvent(InternalEvent::mediation_request, Tracked(format));
}

void MediationFill(AdFormat format) {
    Tracker().TrackAdSDKMediationEvent(InternalEvent::mediation_fill, Tracked(format));
}

void Scan(AdFormat format, const std::vector<AdItem>& candidates) {
    std::string text;
    for (const AdItem& ad : candidates) {
        const std::string& id = ad.placementId;
        // Taking the smaller of length and limit keeps the start from falling below zero. An id
        // "abcdefgh" starts at 8 - 5 = 3 and gives "defgh", while "abc" starts at 0 and stays
        // whole. Each entry ends with a comma, the last one too.
        text += fmt::format("[{}-~{}],", NameOf(ad.platform), id.substr(id.size() - std::min(id.size(), ScanIdLength)));
    }
    // Sent even without candidates, in which case the text is empty.
    Tracker().TrackScan(Tracked(format), text);
}

void Status(AdFormat format, bool isReady, const std::string& place, const std::string& topPlacementId) {
    Tracker().TrackAdSDKAdStatus(isReady, Tracked(format), place, topPlacementId);
}

void TryPlay(AdFormat format, const std::string& place, const std::string& result) {
    Tracker().TrackTryPlay(Tracked(format), place, result);
}

void Request(const AdItem& ad, int order) {
    Internal(InternalEvent::request, ad, order);
}

// A fill has a tracker call of its own, because it carries two counts that the common internal
// event has no room for.
void Fill(const AdItem& ad, int order, int fillsInAll, int fillsOfPlatform) {
    Tracker().TrackAdSDKInternalFillEvent(Tracked(ad.adFormat), Tracked(ad.platform), NameOf(PlacementKey::global),
                                          ad.placementId, order, fillsInAll, fillsOfPlatform);
}

void FillFailed(const AdItem& ad, int order, const std::string& error) {
    Internal(InternalEvent::fill_failed, ad, order, error);
}

void WillPlay(const AdItem& ad, int order, const std::string& error) {
    // The error travels as the event's message, and an empty one leaves the message empty.
    Internal(InternalEvent::will_play, ad, order, error);
}

void Close(const AdItem& ad, int order, bool receivedReward) {
    // The outcome is told in the message; the reward argument keeps its default.
    Internal(InternalEvent::close, ad, order, receivedReward ? "has reward" : "no reward");
}

void Impression(const AdItem& ad, int order, const std::string& place, bool receivedReward) {
    // The empty message is spelled out only to reach the reward argument behind it.
    Internal(InternalEvent::impression, ad, order, {}, receivedReward);
    if (const auto events = MonetizationEventsOf(ad.adFormat))
        Monetization(events->impression, ad, place, receivedReward);
}

void Click(const AdItem& ad, int order, const std::string& place) {
    Internal(InternalEvent::click, ad, order);
    // A click has no reward result to report, so true is passed as a fixed value, the same as the
    // internal event's default.
    if (const auto events = MonetizationEventsOf(ad.adFormat)) Monetization(events->click, ad, place, true);
}

}  // namespace VoskUnityAdsHelper::AdTracking
