/*
 * Runs Facebook ads with one held SDK object per placement, which is also the record that the
 * placement is taken. Load stores it, CanExplicitLoad refuses while it is there, and a failure, a
 * full-screen close, an invalid video or DestroyBanner removes it. The SDK's callbacks go either
 * straight to the manager or through methods that read or set wasShown and isComplete on the
 * record. Init has to run for a format before its ads are asked about, because the lookups use at.
 */
#include "ads/adapters/VoskAdFacebookTurk.h"

#include <fmt/core.h>

#include "ads/adapters/UnityAdSDKInitializtionCoordinator.h"
#include "ads/log/DebugEventLogManager.h"
#include "platform/Service.h"

namespace VoskUnityAdsHelper {
namespace {

constexpr char VideoTestDevice[] = "5d1c7e52-90ab-4f36-8c41-2b7e6a0d93f8";
constexpr char BannerTestDevice[] = "c84f02b9-6e17-4a5d-b3a0-71d95e2c48a6";

using Platform::FacebookSdk;

FacebookSdk& Sdk() {
    return Platform::Use<FacebookSdk>();
}

std::string TestPrefixOf(AdFormat format) {
    if (format == AdFormat::video) return "OOP_SW_6_74_15D_LHK_ZDJCMIY#";
    return format == AdFormat::banner ? "BZT_84_2_GNGD#" : "VRA_85_0_YRM_RAMZISW#";
}

/// Only the SDK sees the prefix.
std::string SdkIdOf(const AdItem& ad, bool asTest) {
    const std::string prefix = TestPrefixOf(ad.adFormat);
    // An id that already contains the prefix is left alone, so it is not put on twice.
    const bool needsPrefix = asTest && ad.placementId.find(prefix) == std::string::npos;
    return needsPrefix ? prefix + ad.placementId : ad.placementId;
}

}  // namespace

void VoskAdFacebookTurk::Init(AdFormat format, const SdkConfig& config) {
    // Comes ahead of the early return, so that each format gets its store even after the SDK has
    // started.
    _ads.try_emplace(format);
    if (IsDevelopmentBuild() && format == AdFormat::video) Sdk().AddTestDevice(VideoTestDevice);
    if (IsDevelopmentBuild() && format == AdFormat::banner) {
        Sdk().AddTestDevice("see log");
        Sdk().AddTestDevice(BannerTestDevice);
    }
    if (format != AdFormat::interstitials) Sdk().SetChildDirected(config.is_child_directed);

    if (IsPlatformInitialized()) return;
    Sdk().Initialize();
    OnPlatformInitialized();
}

bool VoskAdFacebookTurk::CanExplicitLoad(const AdItem& ad) const {
    return !_ads.at(ad.adFormat).Has(ad.placementId);
}

void VoskAdFacebookTurk::Load(const AdItem& ad) {
    auto held = std::make_unique<HeldAd>();
    const auto calling = [&](auto method, auto* target) {
        return Engine::WhileAlive(*held, std::bind_front(method, target, ad));
    };
    FacebookSdk::Callbacks callbacks{
        .didLoad = calling(&IVoskMonetizationAdsManager::monetizationAdsLoaded, &Manager()),
        .didFailWithError = calling(&VoskAdFacebookTurk::OnFailed, this),
        .willLogImpression = calling(&VoskAdFacebookTurk::ReportStartAndImpression, this),
        .didClick = calling(&IVoskMonetizationAdsManager::monetizationAdsDidClick, &Manager()),
        .complete = calling(&VoskAdFacebookTurk::OnComplete, this),
        .didClose = calling(&VoskAdFacebookTurk::OnClosed, this),
        .activityDestroyed = calling(&VoskAdFacebookTurk::OnClosed, this)};

    const std::string& host = UnityAdSDKInitializtionCoordinator::Instance().GetObject().Name();
    held->object = Sdk().CreateAd(KindOf(ad.adFormat), SdkIdOf(ad, IsDevelopmentBuild()), host, std::move(callbacks));
    // Stored before Load is called, because OnFailed looks the record up and would need it even if
    // the failure came at once.
    _ads[ad.adFormat].Save(ad.placementId, std::move(held));
    Held(ad).object->Load();
    Manager().monetizationAdsDidRequest(ad);
}

bool VoskAdFacebookTurk::CanShow(const AdItem& ad) {
    if (!_ads[ad.adFormat].Has(ad.placementId)) return false;
    // Only a video is asked whether it is still valid. Dropping an invalid one frees the
    // placement, so CanExplicitLoad is true again.
    if (ad.adFormat != AdFormat::video || Held(ad).object->IsValid()) return true;

    DebugEventLogManager::Instance().LogDebugInfo(
        ad.adFormat,
        fmt::format("cannot play facebook {}, because it is not valid", SdkIdOf(ad, IsDevelopmentBuild())));
    _ads[ad.adFormat].Remove(ad.placementId);
    return false;
}

void VoskAdFacebookTurk::Show(const AdItem& ad) {
    // Set before the SDK call, so a failure during the show is already told apart from a failed
    // load.
    Held(ad).wasShown = true;
    Held(ad).object->Show();
}

void VoskAdFacebookTurk::DestroyBanner(const AdItem& ad) {
    _ads[ad.adFormat].Remove(ad.placementId);
}

void VoskAdFacebookTurk::OnFailed(const AdItem& ad, const std::string& error) {
    // The SDK has one callback for both failures. Taken for a failed load, a failed show would never end.
    const bool wasShown = Held(ad).wasShown;
    _ads[ad.adFormat].Remove(ad.placementId);
    if (wasShown) return Manager().monetizationAdsWillStart(ad, error);
    Manager().monetizationAdsDidLoadFailed(ad, error);
}

void VoskAdFacebookTurk::OnComplete(const AdItem& ad) {
    Held(ad).isComplete = true;
}

// Both didClose and activityDestroyed lead here. For a full-screen ad the removal ends its
// callbacks, so the second of the two is not reported.
void VoskAdFacebookTurk::OnClosed(const AdItem& ad) {
    // Read before the record is removed. A video closed without its complete callback earns no
    // reward, while the other formats always count as rewarded.
    const bool receivedReward = ad.adFormat != AdFormat::video || Held(ad).isComplete;
    // A banner stays on screen after its click.
    if (ad.adFormat != AdFormat::banner) _ads[ad.adFormat].Remove(ad.placementId);
    Manager().monetizationAdsClosedWithReward(ad, receivedReward);
}

}  // namespace VoskUnityAdsHelper
