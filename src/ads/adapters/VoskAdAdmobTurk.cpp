/*
 * Runs AdMob ads for the mediation and turns the SDK's callbacks into reports to the manager.
 * Videos share one SDK object that stays between loads, with a unit id string standing for the
 * current video, while the other formats get a stored object per placement. CanExplicitLoad reads
 * that state, Load fills it and Release frees it, which lets the next load begin. Init must have
 * run for video before a video is asked about.
 */
#include "ads/adapters/VoskAdAdmobTurk.h"

#include <algorithm>
#include <cctype>

#include "ads/log/VoskAdDebug.h"
#include "ads/utilities/VoskUnityAdsMainThreadDispatcher.h"
#include "platform/Cipher.h"
#include "platform/sdk/Device.h"

namespace VoskUnityAdsHelper {
namespace {

using Platform::AdmobSdk;

AdmobSdk& Sdk() {
    return Platform::Use<AdmobSdk>();
}

// AdMob knows a test device by the upper-case MD5 of its id, so hex digits such as 3fa become 3FA.
// An empty device id stays empty and is not hashed.
std::string GetTestDevice() {
    const std::string deviceId = Platform::Use<Platform::Device>().DeviceId();
    std::string digest = deviceId.empty() ? "" : Platform::Cipher::Md5Hex(deviceId);
    std::ranges::transform(digest, digest.begin(), [](unsigned char digit) { return std::toupper(digit); });
    return digest;
}

}  // namespace

int VoskAdAdmobTurk::GetMaxConcurrentNumber(AdFormat format) const {
    // All videos go through one object and one unit id, so a second one at the same time would
    // overwrite the first.
    return format == AdFormat::video ? 1 : VoskZuDove::GetMaxConcurrentNumber(format);
}

void VoskAdAdmobTurk::Init(AdFormat format, const SdkConfig& config) {
    if (format == AdFormat::video) _rewardVideoSingleton = CreateAd(Ad(format, ""));
    if (IsPlatformInitialized()) return;
    if (config.app_id.empty()) return VoskAdDebug::LogError(AdFormat::video, GetPlatform(), "app id is empty");
    Sdk().Initialize(config.app_id);
    OnPlatformInitialized();
}

bool VoskAdAdmobTurk::CanExplicitLoad(const AdItem& ad) const {
    return ad.adFormat == AdFormat::video ? _lastRewardVideoAdUnitId.empty() : ObjectOf(ad) == nullptr;
}

void VoskAdAdmobTurk::Load(const AdItem& ad) {
    if (ad.adFormat == AdFormat::video) {
        // Set before the SDK call, because the callbacks of the shared object read the unit from
        // here.
        _lastRewardVideoAdUnitId = ad.placementId;
    } else {
        _ads[ad.adFormat].Save(ad.placementId, CreateAd(ad));
    }
    ObjectOf(ad)->Load(ad.placementId, BuildRequest(ad.adFormat));
    Manager().monetizationAdsDidRequest(ad);
}

bool VoskAdAdmobTurk::CanShow(const AdItem& ad) {
    const AdmobSdk::Ad* object = ObjectOf(ad);
    if (!object) return false;
    if (ad.adFormat == AdFormat::banner || object->IsLoaded()) return true;
    // The mediation asks only about ads that were loaded, so this one has expired. Kept, it would block the next load.
    Release(ad);
    return false;
}

void VoskAdAdmobTurk::Show(const AdItem& ad) {
    if (ad.adFormat == AdFormat::video) _hasRewardedVideoReceivedReward = false;
    if (ad.adFormat == AdFormat::banner) _showingBannerId = ad.placementId;
    ObjectOf(ad)->Show();
}

void VoskAdAdmobTurk::DestroyBanner(const AdItem& ad) {
    _showingBannerId.clear();
    Release(ad);
}

std::unique_ptr<VoskAdAdmobTurk::HeldAd> VoskAdAdmobTurk::CreateAd(const AdItem& ad) {
    auto held = std::make_unique<HeldAd>();
    const auto calling = [&](auto method) {
        return OnMainThread(*held, [this, ad, method](const auto&... details) {
            // The shared video object is made with an empty placement and outlives each load, so
            // its unit is read when the callback runs: after v1 has closed and v2 is loading, the
            // same callback reports v2.
            const bool isVideo = ad.adFormat == AdFormat::video;
            (this->*method)(Ad(ad.adFormat, isVideo ? _lastRewardVideoAdUnitId : ad.placementId), details...);
        });
    };
    held->object =
        Sdk().CreateAd(KindOf(ad.adFormat), {.loaded = calling(&VoskAdAdmobTurk::OnLoaded),
                                             .failedToLoad = calling(&VoskAdAdmobTurk::OnFailedToLoad),
                                             .opening = calling(&VoskAdAdmobTurk::ReportStart),
                                             .rewarded = calling(&VoskAdAdmobTurk::OnRewarded),
                                             .closed = calling(&VoskAdAdmobTurk::OnClosed),
                                             .leavingApplication = calling(&VoskAdAdmobTurk::OnLeavingApplication)});
    return held;
}

AdmobSdk::Request VoskAdAdmobTurk::BuildRequest(AdFormat format) const {
    if (IsDevelopmentBuild()) return {.testDevice = GetTestDevice()};
    return {.childDirected = ConfigOf(format).is_child_directed};
}

AdmobSdk::Ad* VoskAdAdmobTurk::ObjectOf(const AdItem& ad) const {
    if (ad.adFormat == AdFormat::video) return _rewardVideoSingleton->object.get();
    const auto ads = _ads.find(ad.adFormat);
    const HeldAd* held = ads == _ads.end() ? nullptr : ads->second.Find(ad.placementId);
    return held ? held->object.get() : nullptr;
}

void VoskAdAdmobTurk::Release(const AdItem& ad) {
    // The video object stays for the next load and only its unit is forgotten; other formats lose
    // their object, and its callbacks with it.
    if (ad.adFormat == AdFormat::video) return _lastRewardVideoAdUnitId.clear();
    _ads[ad.adFormat].Remove(ad.placementId);
}

void VoskAdAdmobTurk::OnLoaded(const AdItem& ad) {
    const bool isBanner = ad.adFormat == AdFormat::banner;
    // A load of the banner already on screen counts as a refresh: it reports a new impression but
    // no newly loaded ad. Read before the report, which may itself lead to Show and set the id.
    const bool isRefresh = isBanner && _showingBannerId == ad.placementId;
    if (!isRefresh) Manager().monetizationAdsLoaded(ad);
    if (isBanner) Manager().monetizationAdsDidImpression(ad, true);
}

void VoskAdAdmobTurk::OnFailedToLoad(const AdItem& ad, const std::string& message) {
    // Freed before the report, so that a new load started from within it passes CanExplicitLoad.
    Release(ad);
    Manager().monetizationAdsDidLoadFailed(ad, message);
}

void VoskAdAdmobTurk::OnRewarded(const AdItem& ad) {
    if (ad.adFormat == AdFormat::video) _hasRewardedVideoReceivedReward = true;
}

void VoskAdAdmobTurk::OnClosed(const AdItem& ad) {
    Release(ad);
    if (ad.adFormat != AdFormat::banner) return ReportCloseAfterReward(ad);
    _showingBannerId.clear();
    Manager().monetizationAdsClosedWithReward(ad, true);
}

void VoskAdAdmobTurk::OnLeavingApplication(const AdItem& ad) {
    // With the id cleared, the next load of this banner is reported as loaded again, not as a
    // refresh.
    if (ad.adFormat == AdFormat::banner) _showingBannerId.clear();
    Manager().monetizationAdsDidClick(ad);
}

}  // namespace VoskUnityAdsHelper
