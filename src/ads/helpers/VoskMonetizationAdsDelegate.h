#pragma once

#include <functional>

#include "ads/config/VoskMonetizationAdsAdCacheItem.h"
#include "ads/config/VoskMonetizationAdsInitializationModel.h"
#include "engine/core/Event.h"

namespace VoskUnityAdsHelper {

// `key` is the placement key's name.
using VoskMonetizationAdsStatusDidUpdateHandler = std::function<void(std::string_view key, bool isReady)>;
/// The error is empty when the ad starts.
using VoskMonetizationAdsWillPlayHandler =
    std::function<void(AdPlatform, std::string_view key, const std::string& placementId, const std::string& error)>;
using VoskMonetizationAdsDidImpressionHandler =
    std::function<void(AdPlatform, std::string_view key, const std::string& placementId)>;
using VoskMonetizationAdsDidClickHandler = VoskMonetizationAdsDidImpressionHandler;
using VoskMonetizationAdsDidFinishHandler =
    std::function<void(AdPlatform, std::string_view key, const std::string& placementId, bool hasReward)>;

/// The base of the three format helpers: the manager's calls and events, narrowed to one format. The status has any
/// number of observers; each other event has one handler, the last that was set.
class VoskMonetizationAdsDelegate : public Engine::Tracked {
public:
    /// Without a model, the last saved one is used.
    void StartWithConfigure(std::optional<MediationModel> model);
    /// Loads whatever may be requested now. Does nothing before the format is configured.
    void RequestAgain();
    /// Makes the status tell whether a show would find an ad. Networks do not announce that one has expired.
    void DropExpiredAds();
    std::optional<AdItem> GetTopPriorityReadyAds(PlacementKey key) const;
    std::optional<AdItem> GetShowingAd() const;
    /// Whether a show would be refused because another is under way.
    bool IsPlaying() const;

protected:
    explicit VoskMonetizationAdsDelegate(AdFormat format);

    bool IsReady(const std::string& place, bool logStatus) const;
    void Show(const std::string& place, PlacementKey key);

    Engine::Event<std::string_view, bool> _statusUpdateDelegate;
    VoskMonetizationAdsWillPlayHandler _willPlayDelegate;
    VoskMonetizationAdsDidImpressionHandler _didImpressionDelegate;
    VoskMonetizationAdsDidClickHandler _didClickDelegate;
    VoskMonetizationAdsDidFinishHandler _didFinishDelegate;

private:
    AdFormat _format;
};

}  // namespace VoskUnityAdsHelper
