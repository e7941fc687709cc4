/*
 * Declares an adapter that takes every format but banners, and that remembers interstitials
 * between request and result, since the SDK is asked only whether an ad is ready.
 */
#pragma once

#include <set>

#include "ads/adapters/VoskZuDove.h"

namespace VoskUnityAdsHelper {

/// The adapter of `ironsource`: videos and interstitials by instance id.
class VoskAdIronSourceTurk : public VoskZuDove {
public:
    VoskAdIronSourceTurk() : VoskZuDove(AdPlatform::ironsource) {}

private:
    bool Serves(AdFormat format) const override { return format != AdFormat::banner; }
    void Init(AdFormat format, const SdkConfig& config) override;
    bool CanExplicitLoad(const AdItem& ad) const override;
    void Load(const AdItem& ad) override;
    bool CanShow(const AdItem& ad) override;
    void Show(const AdItem& ad) override;

    void SetUpSDK();
    void Subscribe(AdFormat format);
    void OnLoaded(const AdItem& ad);
    void OnLoadFailed(const AdItem& ad, const std::string& error);

    // An ad is here from Load until its loaded or failed callback.
    std::set<AdItem> _loadingInterstitials;
};

}  // namespace VoskUnityAdsHelper
