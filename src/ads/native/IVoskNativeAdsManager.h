/*
 * Sets out what a native ad implementation has to offer and the data that passes in and out of it.
 * Placements go in once through StartNativeAds, ads are then shown by place, and the three
 * handlers report back with a NativeAdPresentationInfo.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace VoskUnityAdsHelper {

// Numbering starts at 1, so CardAds is 5 and a zero matches no type.
enum class VoskNativeAdsType { So = 1, Banner, StandardBanner, BigWin, CardAds };
enum class VoskUnityNativeAdsPlatform { fb_an, admob, count };
enum class VoskUnityNativeAdsLoadImageOption { None, Icon, Cover, All };

struct VoskUnityNativeAdsPlacementModel {
    std::string placementKey;
    std::vector<std::string> placementIdsArray;
    VoskUnityNativeAdsLoadImageOption imageOption = VoskUnityNativeAdsLoadImageOption::None;
    // The default, count, is the enumerator after the real platforms, so a model left unset names
    // none of them.
    VoskUnityNativeAdsPlatform platform = VoskUnityNativeAdsPlatform::count;
};

// The three handler types are aliases of one function type taking this struct, so the compiler
// does not notice when one handler is passed in place of another.
struct NativeAdPresentationInfo {
    VoskNativeAdsType type = VoskNativeAdsType::So;
    std::string platform;
    std::string place;
    std::string placementKey;
    std::string placementId;
};

using NativeAdsDidRegester = std::function<void(const NativeAdPresentationInfo&)>;
using NativeAdsDidClick = NativeAdsDidRegester;
using NativeAdsDidClose = NativeAdsDidRegester;

/// Draws native ads, which the app builds from a network's pictures and texts. The game ships without one.
class IVoskNativeAdsManager {
public:
    // Needed because VoskNativeAdHelper destroys the manager through a pointer to this interface.
    virtual ~IVoskNativeAdsManager() = default;

    virtual void StartNativeAds(const std::vector<VoskUnityNativeAdsPlacementModel>& placements) = 0;
    virtual void ShowBannerAdAtPlace(const std::string& place) = 0;
    virtual void DismissBannerAdAtPlace(const std::string& place) = 0;
    virtual void ShowStandardBannerAds(const std::string& place) = 0;
    virtual void DismissStandardBannerAds(const std::string& place) = 0;
    // Unlike the two kinds of banner, this kind and the two below have no matching dismiss call.
    virtual void ShowSoAds(const std::string& place) = 0;
    virtual void ShowBigWinAds(const std::string& place, const std::string& title, Engine::Vec2 position,
                               Engine::Vec2 size) = 0;
    virtual void ShowCardAd(const std::string& place, Engine::Vec2 position) = 0;
    virtual void SetNativeAdsDidRegesterHandler(NativeAdsDidRegester handler) = 0;
    virtual void SetNativeAdsDidClickHandler(NativeAdsDidClick handler) = 0;
    virtual void SetNativeAdsDidCloseHandler(NativeAdsDidClose handler) = 0;
};

/// Makes the manager that a build uses.
class IVoskNativeAdsManagerBuilder {
public:
    virtual ~IVoskNativeAdsManagerBuilder() = default;

    // Ownership passes to the caller. A null result leaves VoskNativeAdHelper without a manager,
    // and its calls then do nothing.
    virtual std::unique_ptr<IVoskNativeAdsManager> NativeAdManager() = 0;
};

}  // namespace VoskUnityAdsHelper
