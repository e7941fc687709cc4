#pragma once

#include <map>
#include <vector>

#include "ads/config/VoskMonetizationAdsInitializationModel.h"
#include "ads/mediation/IVoskMonetizationAdsManager.h"
#include "engine/core/Handle.h"
#include "platform/sdk/ads/AdKind.h"

namespace VoskUnityAdsHelper {

/// The base of the adapters, through which alone the mediation reaches an ad network. It checks what every network
/// would have to check, and holds back loads until the network's SDK is ready. All of an adapter's state belongs to the
/// main thread: callbacks from other threads go through `OnMainThread`.
class VoskZuDove : public Engine::Tracked {
public:
    AdPlatform GetPlatform() const { return _platform; }
    /// Comes before the first `InitMonetizationAds`.
    void SetMonetizationAdsDelegate(IVoskMonetizationAdsManager& manager) { _delegate = &manager; }

    /// A second call for a format only replaces its settings and adds the ids.
    void InitMonetizationAds(AdFormat format, const SdkConfig& config, const std::vector<std::string>& placementIds);
    bool HasConfigPlatform(AdFormat format) const { return _formats.contains(format); }

    bool CanExplicitLoadMonetizationAds(AdFormat format, const std::string& id) const;
    void LoadMonetizationAds(AdFormat format, const std::string& id);
    bool CanShowMonetizationAds(AdFormat format, const std::string& id);
    void ShowMonetizationAds(AdFormat format, const std::string& id);
    /// Only banners react.
    void DestroyMonetizationAds(AdFormat format, const std::string& id, const std::string& message);

    /// How many placements may be loading or loaded at once.
    virtual int GetMaxConcurrentNumber(AdFormat format) const;
    /// How many may be loading at once.
    int GetMaxRequestConcurrentNumber(AdFormat format) const;

protected:
    explicit VoskZuDove(AdPlatform platform) : _platform(platform) {}

    virtual std::map<AdFormat, int> MaxRequestConcurrentNumber() const { return {}; }

    // What a network does for itself. The calls after the first come only for configured formats that it serves.
    virtual bool Serves(AdFormat /*format*/) const { return false; }
    /// Once for each format.
    virtual void Init(AdFormat /*format*/, const SdkConfig& /*config*/) {}
    virtual bool CanExplicitLoad(const AdItem& /*ad*/) const { return false; }
    virtual void Load(const AdItem& /*ad*/) {}
    virtual bool CanShow(const AdItem& /*ad*/) { return false; }
    /// `CanShow` has just agreed.
    virtual void Show(const AdItem& /*ad*/) {}
    virtual void DestroyBanner(const AdItem& /*ad*/) {}

    /// The SDK is ready: the loads that waited are made.
    void OnPlatformInitialized();
    bool IsPlatformInitialized() const { return _isPlatformInitialized; }

    AdItem Ad(AdFormat format, std::string id) const { return {format, _platform, std::move(id)}; }
    const SdkConfig& ConfigOf(AdFormat format) const { return _formats.at(format).config; }
    /// The formats for which the id is configured.
    std::vector<AdItem> ConfiguredAds(const std::string& id) const;
    /// Whether a queue of loads may take this one too.
    bool HasRoomFor(const AdItem& ad, const std::vector<AdItem>& waiting) const;
    static Platform::AdKind KindOf(AdFormat format);
    static bool IsDevelopmentBuild();

    IVoskMonetizationAdsManager& Manager() const { return *_delegate; }
    void ReportStart(const AdItem& ad) const { Manager().monetizationAdsWillStart(ad, ""); }
    void ReportStartAndImpression(const AdItem& ad) const;
    /// Anything but a video counts as completed.
    void ReportImpressionAndClose(const AdItem& ad, bool completed) const;
    /// The same with `_hasRewardedVideoReceivedReward`, after the callbacks that have arrived so far: some SDKs
    /// announce the reward just after the close.
    void ReportCloseAfterReward(const AdItem& ad);

    bool _hasRewardedVideoReceivedReward = false;

private:
    struct Format {
        SdkConfig config;
        std::vector<std::string> placementIds;
    };

    bool IsInService(AdFormat format) const;

    AdPlatform _platform;
    IVoskMonetizationAdsManager* _delegate = nullptr;
    std::map<AdFormat, Format> _formats;
    std::vector<AdItem> _adNeedLoadBeforeInit;
    bool _isPlatformInitialized = false;
};

}  // namespace VoskUnityAdsHelper
