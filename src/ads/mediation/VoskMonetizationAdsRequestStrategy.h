#pragma once

#include "ads/mediation/VoskMonetizationAdsCache.h"
#include "ads/mediation/VoskMonetizationAdsRequestState.h"
#include "ads/mediation/VoskMonetizationAdsShowState.h"

namespace VoskUnityAdsHelper {

/// What the work dispatcher keeps and its strategy looks at.
struct MediationComponents {
    /// Holds the configured formats only.
    std::map<AdFormat, MediationModel> config;
    VoskMonetizationAdsRequestState requestState;
    VoskMonetizationAdsCache cache;
    VoskMonetizationAdsShowState showState;
};

/// Decides which placements are to load.
class VoskMonetizationAdsRequestAbstractStrategy {
public:
    virtual ~VoskMonetizationAdsRequestAbstractStrategy() = default;

    /// Comes before any other call. The components outlive the strategy.
    void ConfigComponents(MediationComponents& components) { _components = &components; }

    /// The placements to load now, in that order.
    virtual std::vector<AdItem> OrderedRequestCandidates(AdFormat format, PlacementKey key) = 0;
    bool CanRequest(const AdItem& ad);
    /// The position in the configured list, from 1; 0 for an id that is not in it.
    int GetPlacementIdOrder(AdFormat format, PlacementKey key, const std::string& placementId) const;

protected:
    MediationComponents& Components() const { return *_components; }
    const VoskMonetizationAdsPlacementModel* Placements(AdFormat format, PlacementKey key) const;
    /// In configured order.
    std::vector<AdItem> Requestable(AdFormat format, PlacementKey key);
    /// The first requestable placement, but none while any is cached or loading.
    std::vector<AdItem> CatchTheSingleTopPlacement(AdFormat format, PlacementKey key);

private:
    MediationComponents* _components = nullptr;
};

/// Loads from every network at once, each in configured order and up to its own limits. Banners load one at a time.
class VoskMonetizationAdsRequestStrategyByConfigOrder : public VoskMonetizationAdsRequestAbstractStrategy {
public:
    std::vector<AdItem> OrderedRequestCandidates(AdFormat format, PlacementKey key) override;

private:
    std::vector<AdItem> CatchConcurrentIdFromEveryPlatform(AdFormat format, PlacementKey key);
    int FreeSlots(AdFormat format, AdPlatform platform) const;
};

/// Loads one placement at a time.
class VoskMonetizationAdsRequestSingleTop : public VoskMonetizationAdsRequestAbstractStrategy {
public:
    std::vector<AdItem> OrderedRequestCandidates(AdFormat format, PlacementKey key) override {
        return CatchTheSingleTopPlacement(format, key);
    }
};

}  // namespace VoskUnityAdsHelper
