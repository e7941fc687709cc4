/*
 * Moves each ad format through loading, caching and showing, driven by the game's calls and by the
 * reports of the adapters. The strategy holds a pointer to the same components that the methods
 * here update, so the methods record a result first and request afterwards. A successful load puts
 * an ad into the cache, a show takes it out and notes it in the show state, and a close or failed
 * start clears that note. Most steps end early for a format that has no model.
 */
#include "ads/mediation/VoskMonetizationAdsWorkDispatcher.h"

#include <fmt/core.h>

#include "ads/adapters/VoskZuDoveBuilder.h"
#include "ads/log/VoskAdDebug.h"

namespace VoskUnityAdsHelper {
namespace {

// The result may be null. Callers test it, except ShowMonetizationAds, where DropUntilShowable has
// just found the adapter.
VoskZuDove* AdapterOf(const AdItem& ad) {
    return VoskZuDoveBuilder::Instance().GetZuDove(ad.platform);
}

}  // namespace

VoskMonetizationAdsWorkDispatcher::VoskMonetizationAdsWorkDispatcher(
    std::unique_ptr<VoskMonetizationAdsRequestAbstractStrategy> strategy)
    : _requestStrategy(std::move(strategy)) {
    // The strategy keeps a pointer to _components. That member is declared before
    // _requestStrategy, so it exists by now and is destroyed after the strategy; swapping the two
    // declarations would break this.
    _requestStrategy->ConfigComponents(_components);
}

void VoskMonetizationAdsWorkDispatcher::OnInitializationConfig(AdFormat format,
                                                               const std::optional<MediationModel>& model,
                                                               IVoskMonetizationAdsManager& manager) {
    // Erasing first means that a call without a model takes the format out of use, instead of
    // leaving its old model in force.
    _components.config.erase(format);
    if (model) _components.config[format] = *model;
    // Past this check the model is known to hold a value, since only a given model puts the format
    // back into the config. The dereferences below rely on that.
    if (!VerifyConfig(format)) return;

    const int capResetInterval = model->management_config ? model->management_config->cap_reset_interval : 0;
    _components.cache.Config(format, model->placementModels, capResetInterval);
    _components.requestState.Config(format, model->SDKs.value_or(VoskMonetizationAdsInitializationSDKModels()));
    VoskZuDoveBuilder::Instance().PrepareTurks(format, *model, manager);
}

void VoskMonetizationAdsWorkDispatcher::RequestMonetizationAds(AdFormat format) {
    // The insertion succeeds only the first time, so the cache is told once per format, even if
    // the format has no model yet.
    if (_requestedFormats.insert(format).second) _components.cache.MarkMediationRequest(format, false);
    if (!VerifyConfig(format)) return;
    // The list is complete before the first load starts. A placement whose platform has no adapter
    // is skipped, and the others still load.
    for (const AdItem& ad : _requestStrategy->OrderedRequestCandidates(format, PlacementKey::global)) {
        if (VoskZuDove* adapter = AdapterOf(ad)) adapter->LoadMonetizationAds(format, ad.placementId);
    }
}

// Looks at the top ad without taking it, and takes it only to discard it. With A and B ready and A
// refused by its adapter, A is removed, B passes, and B stays in the cache for the caller to take.
bool VoskMonetizationAdsWorkDispatcher::DropUntilShowable(AdFormat format, PlacementKey key) {
    while (const std::optional<AdItem> ad = GetTopPriorityReadyMonetizationAds(format, key)) {
        VoskZuDove* adapter = AdapterOf(*ad);
        if (adapter && adapter->CanShowMonetizationAds(format, ad->placementId)) return true;
        _components.cache.TakeMonetizationAds(format, key);
    }
    return false;
}

bool VoskMonetizationAdsWorkDispatcher::ShowMonetizationAds(AdFormat format, PlacementKey key) {
    const std::optional<AdItem> ad =
        DropUntilShowable(format, key) ? _components.cache.TakeMonetizationAds(format, key) : std::nullopt;
    // Recorded before the adapter starts, so a report that comes during the show finds the right
    // ad. Without an ad, this replaces the earlier entry with an empty one.
    _components.showState.BeginToShowMonetizationAds(format, ad);
    if (!ad) return false;

    _components.cache.OnShowMonetizationAds(*ad, key);
    AdapterOf(*ad)->ShowMonetizationAds(format, ad->placementId);
    return true;
}

// Only asks the adapter. The show state is cleared when OnMoetizationAdsDestroy is called.
void VoskMonetizationAdsWorkDispatcher::DestroyMonetizationAds(AdFormat format, const std::string& message) {
    if (!VerifyConfig(format)) return;
    const std::optional<AdItem> ad = GetIsShowingMonetizationAds(format);
    if (VoskZuDove* adapter = ad ? AdapterOf(*ad) : nullptr) {
        adapter->DestroyMonetizationAds(format, ad->placementId, message);
    }
}

std::optional<AdItem> VoskMonetizationAdsWorkDispatcher::GetTopPriorityReadyMonetizationAds(AdFormat format,
                                                                                            PlacementKey key) const {
    if (!VerifyConfig(format)) return std::nullopt;
    return _components.cache.GetMonetizationAds(format, key);
}

// The pointer leads into the config map. It is null for an unknown format, and the next
// OnInitializationConfig for the same format makes it invalid.
const MediationModel* VoskMonetizationAdsWorkDispatcher::GetMonetizationInitializationConfig(AdFormat format) const {
    const auto model = _components.config.find(format);
    return model == _components.config.end() ? nullptr : &model->second;
}

std::optional<AdItem> VoskMonetizationAdsWorkDispatcher::GetIsShowingMonetizationAds(AdFormat format) const {
    return _components.showState.GetIsShowingMonetizationAds(format);
}

void VoskMonetizationAdsWorkDispatcher::OnRequestBegin(const AdItem& ad) {
    if (VerifyConfig(ad.adFormat)) _components.requestState.OnBeginRequest(ad);
}

void VoskMonetizationAdsWorkDispatcher::OnRequestFinished(const AdItem& ad, PlacementKey key, bool success) {
    if (!VerifyConfig(ad.adFormat)) return;
    // Must precede the new request, because the strategy chooses from this state and has to see
    // that the load has ended.
    _components.requestState.OnFinishRequest(ad, success);
    if (!success) return RequestMonetizationAds(ad.adFormat);

    _components.cache.CacheReadyMonetizationAds(ad);
    if (!ad.placementId.empty() && _components.cache.IsCapReached(ad)) RequestMonetizationAds(ad.adFormat);
    if (ad.adFormat == AdFormat::banner) {
        // The old banner has to go first: it is looked up in the show state, which the next show
        // overwrites.
        DestroyMonetizationAds(AdFormat::banner, "before show");
        ShowMonetizationAds(AdFormat::banner, key);
    }
}

void VoskMonetizationAdsWorkDispatcher::OnMonetizationAdsWillStart(const AdItem& ad, const std::string& error) {
    // An empty error means that the ad did start, which needs no action here.
    if (!VerifyConfig(ad.adFormat) || error.empty()) return;
    _components.showState.MonetizationAdsClose(ad.adFormat);
    _components.requestState.OnPlayFailed(ad);
    RequestMonetizationAds(ad.adFormat);
}

void VoskMonetizationAdsWorkDispatcher::OnMonetizationAdsClose(const AdItem& ad) {
    if (!VerifyConfig(ad.adFormat)) return;
    _components.showState.MonetizationAdsClose(ad.adFormat);
    RequestMonetizationAds(ad.adFormat);
}

// Works without a model too, so an ad can still be cleared after its format was taken out of the
// config. It requests nothing.
void VoskMonetizationAdsWorkDispatcher::OnMoetizationAdsDestroy(const AdItem& ad) {
    _components.showState.MonetizationAdsClose(ad.adFormat);
}

// Logs at each failed check, so even a plain query for a ready ad writes an error when the format
// has no model.
bool VoskMonetizationAdsWorkDispatcher::VerifyConfig(AdFormat format) const {
    if (_components.config.contains(format)) return true;
    VoskAdDebug::LogStrategyError(format, fmt::format("No {} Config", NameOf(format)));
    return false;
}

}  // namespace VoskUnityAdsHelper
