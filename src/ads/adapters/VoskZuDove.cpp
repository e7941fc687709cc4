/*
 * Stands between the mediation and one network's SDK: public calls are checked for format, id and
 * readiness before they reach the virtual methods that a network overrides. A format has to be
 * configured first, since it counts as in service only once `_formats` holds it. Loads that come
 * before the SDK is ready wait in a queue, which `OnPlatformInitialized` empties into `Load`.
 * Results go the other way, through the report methods to the delegate.
 */
#include "ads/adapters/VoskZuDove.h"

#include <algorithm>
#include <limits>

#include "ads/log/VoskAdDebug.h"
#include "ads/utilities/SafeDictionaryExtension.h"
#include "ads/utilities/VoskUnityAdsMainThreadDispatcher.h"
#include "platform/AppInfo.h"
#include "platform/Log.h"

namespace VoskUnityAdsHelper {
namespace {

std::string_view TitleOf(AdFormat format) {
    if (format == AdFormat::video) return "Video";
    return format == AdFormat::banner ? "Banner" : "Interstitial";
}

}  // namespace

void VoskZuDove::InitMonetizationAds(AdFormat format, const SdkConfig& config,
                                     const std::vector<std::string>& placementIds) {
    // Has to be asked before `_formats[format]` creates the entry; afterwards the format would
    // look configured on its first call too, and `Init` would never run.
    const bool isFirst = !HasConfigPlatform(format);
    Format& configured = _formats[format];
    configured.config = config;
    configured.placementIds.insert(configured.placementIds.end(), placementIds.begin(), placementIds.end());
    if (!isFirst || format == AdFormat::native) return;

    if (Serves(format)) return Init(format, config);
    Platform::Log::Error("{} {} is not integrated!!! If you intend it, just ignore this error log", NameOf(_platform),
                         TitleOf(format));
}

bool VoskZuDove::CanExplicitLoadMonetizationAds(AdFormat format, const std::string& id) const {
    if (!IsInService(format) || id.empty()) return false;
    // The queue counts only until the SDK is ready; after that it is empty, and the network's own
    // answer decides.
    return HasRoomFor(Ad(format, id), _adNeedLoadBeforeInit) && CanExplicitLoad(Ad(format, id));
}

void VoskZuDove::LoadMonetizationAds(AdFormat format, const std::string& id) {
    if (id.empty()) return VoskAdDebug::LogWarning(format, _platform, "can not load, cuz the placement id is null");
    if (!IsInService(format)) return;
    if (!_isPlatformInitialized) return _adNeedLoadBeforeInit.push_back(Ad(format, id));
    Load(Ad(format, id));
}

bool VoskZuDove::CanShowMonetizationAds(AdFormat format, const std::string& id) {
    return IsInService(format) && !id.empty() && _isPlatformInitialized && CanShow(Ad(format, id));
}

void VoskZuDove::ShowMonetizationAds(AdFormat format, const std::string& id) {
    if (!IsInService(format)) return;
    // A refusal goes through the same callback as a start, told apart by its message:
    // `ReportStart` passes an empty one.
    if (!CanShowMonetizationAds(format, id)) return Manager().monetizationAdsWillStart(Ad(format, id), "not playable");
    Show(Ad(format, id));
}

void VoskZuDove::DestroyMonetizationAds(AdFormat format, const std::string& id, const std::string& message) {
    if (format != AdFormat::banner || !IsInService(format)) return;
    DestroyBanner(Ad(format, id));
    Manager().monetizationAdsDidDestroy(Ad(format, id), message);
}

int VoskZuDove::GetMaxConcurrentNumber(AdFormat format) const {
    // A setting of 0 or less becomes 1, so 0 gives 1 and 3 stays 3.
    return HasConfigPlatform(format) ? std::max(1, ConfigOf(format).max_concurrent_placement_number) : 1;
}

int VoskZuDove::GetMaxRequestConcurrentNumber(AdFormat format) const {
    // A network that lists no limit for the format gets the largest int, in effect no limit.
    return SafeDictionaryExtension::SafeGetValue(MaxRequestConcurrentNumber(), format, std::numeric_limits<int>::max());
}

void VoskZuDove::OnPlatformInitialized() {
    _isPlatformInitialized = true;
    // The flag is already set, so a load requested from within `Load` goes straight through and is
    // not queued again. The exchange leaves the queue empty, so a second call repeats nothing.
    for (const AdItem& ad : std::exchange(_adNeedLoadBeforeInit, {})) Load(ad);
}

std::vector<AdItem> VoskZuDove::ConfiguredAds(const std::string& id) const {
    std::vector<AdItem> ads;
    for (const auto& [format, configured] : _formats) {
        const bool isListed = !id.empty() && std::ranges::count(configured.placementIds, id) > 0;
        if (isListed && IsInService(format)) ads.push_back(Ad(format, id));
    }
    return ads;
}

// Refuses an ad that already waits, and counts the others by format: with a limit of 2 and two
// videos waiting, a third video is refused while an interstitial still fits.
bool VoskZuDove::HasRoomFor(const AdItem& ad, const std::vector<AdItem>& waiting) const {
    return std::ranges::count(waiting, ad) == 0 &&
           std::ranges::count(waiting, ad.adFormat, &AdItem::adFormat) < GetMaxConcurrentNumber(ad.adFormat);
}

Platform::AdKind VoskZuDove::KindOf(AdFormat format) {
    if (format == AdFormat::video) return Platform::AdKind::Video;
    return format == AdFormat::banner ? Platform::AdKind::Banner : Platform::AdKind::Interstitial;
}

bool VoskZuDove::IsDevelopmentBuild() {
    return Platform::Use<Platform::AppInfo>().isDevelopmentBuild;
}

void VoskZuDove::ReportStartAndImpression(const AdItem& ad) const {
    ReportStart(ad);
    Manager().monetizationAdsDidImpression(ad, true);
}

void VoskZuDove::ReportImpressionAndClose(const AdItem& ad, bool completed) const {
    // An interstitial passed with `completed` false is still reported as rewarded; a video is not.
    const bool receivedReward = completed || ad.adFormat != AdFormat::video;
    Manager().monetizationAdsDidImpression(ad, receivedReward);
    Manager().monetizationAdsClosedWithReward(ad, receivedReward);
}

void VoskZuDove::ReportCloseAfterReward(const AdItem& ad) {
    // The lambda captures `this` and not the flag, so the flag is read when the queued task runs
    // and a reward that arrives in between still counts.
    VoskUnityAdsMainThreadDispatcher::Enqueue(
        Engine::WhileAlive(*this, [this, ad] { ReportImpressionAndClose(ad, _hasRewardedVideoReceivedReward); }));
}

bool VoskZuDove::IsInService(AdFormat format) const {
    return format != AdFormat::native && HasConfigPlatform(format) && Serves(format);
}

}  // namespace VoskUnityAdsHelper
