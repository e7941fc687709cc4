#pragma once

#include "ads/adapters/VoskZuDove.h"
#include "ads/utilities/VoskZuDoveMonetizationAdsStoreHelper.h"
#include "platform/sdk/ads/AdmobSdk.h"

namespace VoskUnityAdsHelper {

/// The adapter of `admob`: one shared object for all videos, and an object for each interstitial and banner.
class VoskAdAdmobTurk : public VoskZuDove {
public:
    VoskAdAdmobTurk() : VoskZuDove(AdPlatform::admob) {}

    int GetMaxConcurrentNumber(AdFormat format) const override;

private:
    /// Its callbacks end with it.
    struct HeldAd : Engine::Tracked {
        std::unique_ptr<Platform::AdmobSdk::Ad> object;
    };

    bool Serves(AdFormat /*format*/) const override { return true; }
    void Init(AdFormat format, const SdkConfig& config) override;
    bool CanExplicitLoad(const AdItem& ad) const override;
    void Load(const AdItem& ad) override;
    bool CanShow(const AdItem& ad) override;
    void Show(const AdItem& ad) override;
    void DestroyBanner(const AdItem& ad) override;

    std::unique_ptr<HeldAd> CreateAd(const AdItem& ad);
    Platform::AdmobSdk::Request BuildRequest(AdFormat format) const;
    Platform::AdmobSdk::Ad* ObjectOf(const AdItem& ad) const;
    void Release(const AdItem& ad);

    void OnLoaded(const AdItem& ad);
    void OnFailedToLoad(const AdItem& ad, const std::string& message);
    void OnRewarded(const AdItem& ad);
    void OnClosed(const AdItem& ad);
    void OnLeavingApplication(const AdItem& ad);

    std::unique_ptr<HeldAd> _rewardVideoSingleton;
    /// The unit of the video that is loading, loaded or on screen.
    std::string _lastRewardVideoAdUnitId;
    std::map<AdFormat, VoskZuDoveMonetizationAdsStoreHelper<HeldAd>> _ads;
    std::string _showingBannerId;
};

}  // namespace VoskUnityAdsHelper
