#pragma once

#include "ads/adapters/VoskZuDove.h"

namespace VoskUnityAdsHelper {

/// The adapter of `applovin`. The SDK's texts name no zone, so each format has one load and one show at a time.
class VoskAdApplovinTurk : public VoskZuDove {
public:
    VoskAdApplovinTurk() : VoskZuDove(AdPlatform::applovin) {}

private:
    struct Zones {
        std::string loading;
        std::string showing;
        bool isPlaying = false;
    };

    std::map<AdFormat, int> MaxRequestConcurrentNumber() const override;
    bool Serves(AdFormat /*format*/) const override { return true; }
    void Init(AdFormat format, const SdkConfig& config) override;
    bool CanExplicitLoad(const AdItem& ad) const override;
    void Load(const AdItem& ad) override;
    bool CanShow(const AdItem& ad) override;
    void Show(const AdItem& ad) override;
    void DestroyBanner(const AdItem& ad) override;

    void HandleEvent(const std::string& event);
    bool HandleLoadEvent(AdFormat format, const std::string& event);
    void HandleFullScreenEvent(AdFormat format, const std::string& event);
    void HandleBannerEvent(const std::string& event);
    AdItem TakeLoading(AdFormat format);

    std::map<AdFormat, Zones> _zones;
};

}  // namespace VoskUnityAdsHelper
