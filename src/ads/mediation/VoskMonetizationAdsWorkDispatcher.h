#pragma once

#include <memory>
#include <set>

#include "ads/mediation/IVoskMonetizationAdsManager.h"
#include "ads/mediation/VoskMonetizationAdsRequestStrategy.h"

namespace VoskUnityAdsHelper {

/// The working part of the mediation: has the adapters load what the strategy picks, chooses the ad to show, and
/// requests again after a failure or a close. There is no timer. A format without a model is logged and left alone.
class VoskMonetizationAdsWorkDispatcher {
public:
    explicit VoskMonetizationAdsWorkDispatcher(std::unique_ptr<VoskMonetizationAdsRequestAbstractStrategy> strategy);
    VoskMonetizationAdsWorkDispatcher(const VoskMonetizationAdsWorkDispatcher&) = delete;
    VoskMonetizationAdsWorkDispatcher& operator=(const VoskMonetizationAdsWorkDispatcher&) = delete;

    void OnInitializationConfig(AdFormat format, const std::optional<MediationModel>& model,
                                IVoskMonetizationAdsManager& manager);
    void RequestMonetizationAds(AdFormat format);
    /// Drops the preferred ad for as long as its adapter no longer can show it. False when none is left.
    bool DropUntilShowable(AdFormat format, PlacementKey key);
    /// Does the same first.
    bool ShowMonetizationAds(AdFormat format, PlacementKey key);
    void DestroyMonetizationAds(AdFormat format, const std::string& message);

    std::optional<AdItem> GetTopPriorityReadyMonetizationAds(AdFormat format, PlacementKey key) const;
    const MediationModel* GetMonetizationInitializationConfig(AdFormat format) const;
    std::optional<AdItem> GetIsShowingMonetizationAds(AdFormat format) const;
    const VoskMonetizationAdsCache& MonetizationCache() const { return _components.cache; }
    const VoskMonetizationAdsRequestAbstractStrategy& RequestStrategy() const { return *_requestStrategy; }

    void OnRequestBegin(const AdItem& ad);
    void OnRequestFinished(const AdItem& ad, PlacementKey key, bool success);
    void OnMonetizationAdsWillStart(const AdItem& ad, const std::string& error);
    void OnMonetizationAdsClose(const AdItem& ad);
    void OnMoetizationAdsDestroy(const AdItem& ad);

private:
    bool VerifyConfig(AdFormat format) const;

    MediationComponents _components;
    std::unique_ptr<VoskMonetizationAdsRequestAbstractStrategy> _requestStrategy;
    std::set<AdFormat> _requestedFormats;
};

}  // namespace VoskUnityAdsHelper
