/*
 * Chooses which placements to request next. The base class filters the configured list down to
 * what may be loaded now, and the strategy then limits the number: one at a time for banners, and
 * as many per platform as its adapter has room for with other formats. The filter is not a pure
 * query, since it can reset caps and end rests, so the counts of cached and loading ads are taken
 * after it. Nothing is marked as requested here; the result is only a list of candidates.
 */
#include "ads/mediation/VoskMonetizationAdsRequestStrategy.h"

#include <algorithm>
#include <set>

#include "ads/adapters/VoskZuDoveBuilder.h"
#include "ads/mediation/AdTracking.h"

namespace VoskUnityAdsHelper {

bool VoskMonetizationAdsRequestAbstractStrategy::CanRequest(const AdItem& ad) {
    // The cap comes before the cache, because its reset can put an ad there.
    VoskMonetizationAdsCache& cache = Components().cache;
    if (cache.IsCapReached(ad) || cache.HasCacheAtPlacementId(ad)) return false;
    if (Components().requestState.State(ad) != PlacementIDState::Idle) return false;
    const VoskZuDove* adapter = VoskZuDoveBuilder::Instance().GetZuDove(ad.platform);
    // A platform without an adapter is refused here, which is what lets FreeSlots use the adapter
    // without a check.
    return adapter && adapter->CanExplicitLoadMonetizationAds(ad.adFormat, ad.placementId);
}

int VoskMonetizationAdsRequestAbstractStrategy::GetPlacementIdOrder(AdFormat format, PlacementKey key,
                                                                    const std::string& placementId) const {
    const VoskMonetizationAdsPlacementModel* placements = Placements(format, key);
    const auto* placement = placements ? placements->GetPlacementIdModelByPlacementId(placementId) : nullptr;
    // Configured positions start at 1, so 0 means that the id or the key is unknown.
    return placement ? placement->placementOrder : 0;
}

const VoskMonetizationAdsPlacementModel* VoskMonetizationAdsRequestAbstractStrategy::Placements(
    AdFormat format, PlacementKey key) const {
    const auto model = Components().config.find(format);
    return model == Components().config.end() ? nullptr : model->second.GetPlacementModel(key);
}

std::vector<AdItem> VoskMonetizationAdsRequestAbstractStrategy::Requestable(AdFormat format, PlacementKey key) {
    std::vector<AdItem> requestable;
    const VoskMonetizationAdsPlacementModel* placements = Placements(format, key);
    if (!placements) return requestable;
    // Keeps the configured order, which the callers treat as priority.
    for (const auto& placement : placements->placementIdModels) {
        AdItem ad{format, placement.platform, placement.placementId};
        if (CanRequest(ad)) requestable.push_back(std::move(ad));
    }
    return requestable;
}

std::vector<AdItem> VoskMonetizationAdsRequestAbstractStrategy::CatchTheSingleTopPlacement(AdFormat format,
                                                                                           PlacementKey key) {
    // Has to come before the counts below: a cap reset during the filtering can move a held-back
    // ad into the cache, and then nothing more should be requested.
    const std::vector<AdItem> requestable = Requestable(format, key);
    const int loading = Components().requestState.GetCountsWithRequestState(format, PlacementIDState::Requesting);
    if (requestable.empty() || loading + Components().cache.GetCacheCount(format) > 0) return {};
    return {requestable.front()};
}

std::vector<AdItem> VoskMonetizationAdsRequestStrategyByConfigOrder::OrderedRequestCandidates(AdFormat format,
                                                                                              PlacementKey key) {
    const VoskMonetizationAdsPlacementModel* placements = Placements(format, key);
    // Without configured placements no scan is tracked, whereas a scan that finds no candidate is
    // tracked with an empty list.
    if (!placements || placements->placementIdModels.empty()) return {};

    std::vector<AdItem> candidates;
    if (format != AdFormat::banner) {
        candidates = CatchConcurrentIdFromEveryPlatform(format, key);
    } else if (!Components().showState.GetIsShowingMonetizationAds(format)) {
        candidates = CatchTheSingleTopPlacement(format, key);
    }
    AdTracking::Scan(format, candidates);
    return candidates;
}

std::vector<AdItem> VoskMonetizationAdsRequestStrategyByConfigOrder::CatchConcurrentIdFromEveryPlatform(
    AdFormat format, PlacementKey key) {
    const std::vector<AdItem> requestable = Requestable(format, key);
    std::vector<AdItem> candidates;
    std::set<AdPlatform> served;
    for (const AdItem& first : requestable) {
        // Handles each platform once, at its first placement. The result is grouped by platform:
        // from A1, B1, A2 with two free slots for A and one for B comes A1, A2, B1.
        if (!served.insert(first.platform).second) continue;
        int slots = FreeSlots(format, first.platform);
        for (const AdItem& ad : requestable) {
            if (ad.platform != first.platform || slots <= 0) continue;
            candidates.push_back(ad);
            // Counted down locally, because the chosen ads are not yet marked as requesting.
            --slots;
        }
    }
    return candidates;
}

int VoskMonetizationAdsRequestStrategyByConfigOrder::FreeSlots(AdFormat format, AdPlatform platform) const {
    const VoskZuDove& adapter = *VoskZuDoveBuilder::Instance().GetZuDove(platform);
    const int cached = Components().cache.GetCachedCountInPlatform(format, platform);
    const int requesting =
        Components().requestState.GetCountsWithPlatformAndState(format, platform, PlacementIDState::Requesting);
    // Cached ads use up room for holding ads, and running requests are taken off the smaller
    // limit. With 2 requests and 3 ads allowed, 2 cached and none loading, min(2, 3 - 2) - 0
    // leaves 1 slot; one running request makes it 0. The result can be negative, so callers test
    // for zero or less.
    return std::min(adapter.GetMaxRequestConcurrentNumber(format), adapter.GetMaxConcurrentNumber(format) - cached) -
           requesting;
}

}  // namespace VoskUnityAdsHelper
