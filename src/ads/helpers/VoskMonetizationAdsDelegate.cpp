/*
 * Joins one format's helper to the mediation manager that all formats share. The constructor
 * subscribes to the manager's events, drops those of other formats and hands the rest to the
 * helper's observers and handlers. Calls travel the other way with the stored format added. A
 * format has to be configured before its ads can be requested.
 */
#include "ads/helpers/VoskMonetizationAdsDelegate.h"

#include "ads/mediation/VoskMonetizationAdsManager.h"

namespace VoskUnityAdsHelper {
namespace {

VoskMonetizationAdsManager& Manager() {
    return VoskMonetizationAdsManager::Instance();
}

/// A subscriber that passes one format's events to whatever `handler` then holds.
template <class Handler>
auto Forwarding(AdFormat format, const Handler& handler) {
    // The handler is captured by reference, so one that is set after the subscription still takes
    // effect. The referenced member must therefore outlive the subscription.
    return [format, &handler](const AdItem& ad, PlacementKey key, const auto&... details) {
        // A copy, because a handler may replace itself.
        const Handler current = handler;
        // Events of other formats and events without a handler end here. The placement key is
        // handed on as its name.
        if (ad.adFormat == format && current) current(ad.platform, NameOf(key), ad.placementId, details...);
    };
}

}  // namespace

VoskMonetizationAdsDelegate::VoskMonetizationAdsDelegate(AdFormat format) : _format(format) {
    Manager().MonetizationAdsDidUpdateStatus.Subscribe(*this, [this](AdFormat of, PlacementKey key, AdStatus status) {
        // Observers get a plain flag: `Ready` becomes true and every other status becomes false.
        if (of == _format) _statusUpdateDelegate.Raise(NameOf(key), status == AdStatus::Ready);
    });
    Manager().MonetizationAdsWillStartPlaying.Subscribe(*this, Forwarding(format, _willPlayDelegate));
    Manager().MonetizationAdsDidImpression.Subscribe(*this, Forwarding(format, _didImpressionDelegate));
    Manager().MonetizationAdsDidClick.Subscribe(*this, Forwarding(format, _didClickDelegate));
    Manager().MonetizationAdsDidFinished.Subscribe(*this, Forwarding(format, _didFinishDelegate));
}

void VoskMonetizationAdsDelegate::StartWithConfigure(std::optional<MediationModel> model) {
    // The configuration has to be in place before the request that relies on it.
    Manager().ConfigMonetizationAds(_format, std::move(model));
    Manager().StartRequest(_format);
}

void VoskMonetizationAdsDelegate::RequestAgain() {
    // The manager's stored configuration is the sign that the format has been set up; while it is
    // null, no request starts.
    if (Manager().GetMonetizationInitializationConfig(_format)) Manager().StartRequest(_format);
}

void VoskMonetizationAdsDelegate::DropExpiredAds() {
    Manager().DropExpiredAds(_format);
}

std::optional<AdItem> VoskMonetizationAdsDelegate::GetTopPriorityReadyAds(PlacementKey key) const {
    return Manager().GetTopPriorityReadyAds(_format, key);
}

std::optional<AdItem> VoskMonetizationAdsDelegate::GetShowingAd() const {
    return Manager().GetIsShowingMonetizationAds(_format);
}

bool VoskMonetizationAdsDelegate::IsPlaying() const {
    return Manager().IsPlaying(_format);
}

bool VoskMonetizationAdsDelegate::IsReady(const std::string& place, bool logStatus) const {
    return Manager().IsMonetizationAdsReady(_format, place, logStatus);
}

void VoskMonetizationAdsDelegate::Show(const std::string& place, PlacementKey key) {
    Manager().ShowMonetizationAds(_format, key, place);
}

}  // namespace VoskUnityAdsHelper
