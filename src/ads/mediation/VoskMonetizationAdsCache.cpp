/*
 * Keeps the ads that are ready to show and counts down how often each placement may still be
 * shown. A loaded ad goes either into the ready list or, when its cap is used up, into a waiting
 * list that a cap reset feeds back through the same entry point. Resets have no timer: they happen
 * on configuration and inside the cap check, so asking about a cap can change the ready list.
 * Lookups go by the configured order of a placement key first and by age second.
 */
#include "ads/mediation/VoskMonetizationAdsCache.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "ads/log/VoskAdDebug.h"
#include "ads/mediation/AdTracking.h"
#include "platform/time/Clock.h"

namespace VoskUnityAdsHelper {
namespace {

constexpr int UnconfiguredCap = 999;

std::string CapKey(const AdItem& ad, PlacementKey key) {
    return fmt::format("{}_{}_{}_{}", NameOf(ad.adFormat), NameOf(key), NameOf(ad.platform), ad.placementId);
}

}  // namespace

void VoskMonetizationAdsCache::Config(AdFormat format, std::vector<VoskMonetizationAdsPlacementModel> placements,
                                      int capResetInterval) {
    if (capResetInterval >= 1) _capResetInterval = std::chrono::seconds(capResetInterval);
    // The new placements must be stored before the reset, which reads its caps from them.
    _placementModels[format] = std::move(placements);
    ResetCap(format);
}

void VoskMonetizationAdsCache::CacheReadyMonetizationAds(const AdItem& ad) {
    if (ad.placementId.empty()) {
        VoskAdDebug::LogStrategyError(
            ad.adFormat, fmt::format("about to cache {} ad, but the placement id is empty", NameOf(ad.platform)));
    }
    // This comes before the cap check because that check may reset the caps and put everything
    // held back into the ready list. If this ad were still waiting, it would be cached there and
    // then added a second time below.
    std::erase(_heldBack, ad);
    if (HasCacheAtPlacementId(ad)) return;
    if (IsCapReached(ad)) return _heldBack.push_back(ad);

    // Tracked only when the format goes from no ready ad to one, so the count has to be read
    // before the ad is added.
    if (GetCacheCount(ad.adFormat) == 0) AdTracking::MediationFill(ad.adFormat);
    _cachedAds.push_back(ad);
}

bool VoskMonetizationAdsCache::IsCapReached(const AdItem& ad) {
    if (ad.placementId.empty()) {
        VoskAdDebug::LogStrategyError(ad.adFormat,
                                      fmt::format("{} about to confirm {} cap reached , but the placement id is empty",
                                                  NameOf(ad.adFormat), NameOf(ad.platform)));
        return false;
    }
    if (Platform::Use<Platform::Clock>().Uptime() - _lastResetCapTime >= _capResetInterval) ResetCap(ad.adFormat);

    bool isConfigured = false;
    // One matching entry with shows left is enough. An id listed under two keys with 0 and 2 shows
    // left is not capped, with 0 and 0 it is, and an id without an entry is not.
    for (const auto& [key, showsLeft] : _caps) {
        if (key.find(ad.placementId) == std::string::npos) continue;
        if (showsLeft >= 1) return false;
        isConfigured = true;
    }
    return isConfigured;
}

void VoskMonetizationAdsCache::OnShowMonetizationAds(const AdItem& ad, PlacementKey key) {
    // An existing count is kept. A placement without one starts at 999 and leaves here with 998,
    // and a count of 0 stays at 0.
    int& showsLeft = _caps.try_emplace(CapKey(ad, key), UnconfiguredCap).first->second;
    if (showsLeft > 0) --showsLeft;
}

int VoskMonetizationAdsCache::GetCacheCount(AdFormat format) const {
    return std::ranges::count(_cachedAds, format, &AdItem::adFormat);
}

int VoskMonetizationAdsCache::GetCachedCountInPlatform(AdFormat format, AdPlatform platform) const {
    return std::ranges::count_if(_cachedAds,
                                 [=](const AdItem& ad) { return ad.adFormat == format && ad.platform == platform; });
}

bool VoskMonetizationAdsCache::HasCacheAtPlacementId(const AdItem& ad) const {
    return std::ranges::count(_cachedAds, ad) > 0;
}

bool VoskMonetizationAdsCache::HasCacheAtPlacementKey(AdFormat format, PlacementKey key) const {
    return FirstConfigured(format, key).has_value();
}

std::optional<AdItem> VoskMonetizationAdsCache::GetMonetizationAds(AdFormat format, PlacementKey key) const {
    if (!Placements(format, key)) return std::nullopt;
    if (std::optional<AdItem> ad = FirstConfigured(format, key)) return ad;
    // Ads are appended as they arrive, so the first match is the oldest. It need not belong to the
    // key's own placements.
    const auto oldest = std::ranges::find(_cachedAds, format, &AdItem::adFormat);
    if (oldest == _cachedAds.end()) return std::nullopt;
    return *oldest;
}

std::optional<AdItem> VoskMonetizationAdsCache::TakeMonetizationAds(AdFormat format, PlacementKey key) {
    std::optional<AdItem> ad = GetMonetizationAds(format, key);
    if (ad) {
        std::erase(_cachedAds, *ad);
        // The ad is removed first, so the fill check sees only what remains. With two ads cached,
        // the request counts as filled at once; with one, the next ad to be cached reports the
        // fill.
        MarkMediationRequest(format, true);
    }
    return ad;
}

void VoskMonetizationAdsCache::MarkMediationRequest(AdFormat format, bool checkFill) const {
    AdTracking::MediationRequest(format);
    if (checkFill && GetCacheCount(format) > 0) AdTracking::MediationFill(format);
}

// The pointer leads into the stored models and holds only until the format is configured again.
const VoskMonetizationAdsPlacementModel* VoskMonetizationAdsCache::Placements(AdFormat format, PlacementKey key) const {
    const auto models = _placementModels.find(format);
    if (models == _placementModels.end()) return nullptr;
    const auto model = std::ranges::find(models->second, key, &VoskMonetizationAdsPlacementModel::placementKey);
    return model == models->second.end() ? nullptr : &*model;
}

std::optional<AdItem> VoskMonetizationAdsCache::FirstConfigured(AdFormat format, PlacementKey key) const {
    const VoskMonetizationAdsPlacementModel* placements = Placements(format, key);
    if (!placements) return std::nullopt;
    for (const auto& placement : placements->placementIdModels) {
        AdItem ad{format, placement.platform, placement.placementId};
        if (HasCacheAtPlacementId(ad)) return ad;
    }
    return std::nullopt;
}

void VoskMonetizationAdsCache::ResetCap(AdFormat format) {
    // Stamped before the held-back ads are retried, since each retry checks its cap and would
    // otherwise find the reset due again.
    _lastResetCapTime = Platform::Use<Platform::Clock>().Uptime();
    for (const auto& model : _placementModels[format]) {
        for (const auto& placement : model.placementIdModels) {
            _caps[CapKey({format, placement.platform, placement.placementId}, model.placementKey)] = placement.cap;
        }
    }
    // The list is emptied before the loop because an ad whose cap is still used up is pushed back
    // into it. Ads of other formats are retried too.
    for (const AdItem& ad : std::exchange(_heldBack, {})) CacheReadyMonetizationAds(ad);
}

}  // namespace VoskUnityAdsHelper
