#pragma once

#include "ads/adapters/VoskZuDove.h"
#include "ads/utilities/VoskZuDoveMonetizationAdsStoreHelper.h"
#include "platform/sdk/ads/FacebookSdk.h"

namespace VoskUnityAdsHelper {

/// The adapter of `fb_an`: an SDK object for each placement. A development build asks for the network's test ads.
class VoskAdFacebookTurk : public VoskZuDove {
public:
    VoskAdFacebookTurk() : VoskZuDove(AdPlatform::fb_an) {}

private:
    /// Its callbacks end with it, so a late one leaves the placement's next ad alone.
    struct HeldAd : Engine::Tracked {
        std::unique_ptr<Platform::FacebookSdk::Ad> object;
        bool wasShown = false;
        bool isComplete = false;
    };

    bool Serves(AdFormat /*format*/) const override { return true; }
    void Init(AdFormat format, const SdkConfig& config) override;
    bool CanExplicitLoad(const AdItem& ad) const override;
    void Load(const AdItem& ad) override;
    bool CanShow(const AdItem& ad) override;
    void Show(const AdItem& ad) override;
    void DestroyBanner(const AdItem& ad) override;

    void OnFailed(const AdItem& ad, const std::string& error);
    void OnComplete(const AdItem& ad);
    void OnClosed(const AdItem& ad);
    HeldAd& Held(const AdItem& ad) const { return _ads.at(ad.adFormat).Get(ad.placementId); }

    std::map<AdFormat, VoskZuDoveMonetizationAdsStoreHelper<HeldAd>> _ads;
};

}  // namespace VoskUnityAdsHelper
