/*
 * Passes each call on to the manager if there is one, with the arguments unchanged. Nothing is
 * queued: a call made too early is lost, so InitializeBuilder has to run before placements,
 * handlers or ads are given.
 */
#include "ads/native/VoskNativeAdHelper.h"

namespace VoskUnityAdsHelper {

// The list is not kept here. Placements passed before a manager exists must be passed again
// afterwards.
void VoskNativeAdHelper::StartNativeAds(const std::vector<VoskUnityNativeAdsPlacementModel>& placements) {
    if (_internalManager) _internalManager->StartNativeAds(placements);
}

void VoskNativeAdHelper::ShowSoAd(const std::string& place) {
    if (_internalManager) _internalManager->ShowSoAds(place);
}

void VoskNativeAdHelper::ShowBannerAd(const std::string& place) {
    if (_internalManager) _internalManager->ShowBannerAdAtPlace(place);
}

// Place is the only link to the ad shown earlier, so pass the same string as to ShowBannerAd.
void VoskNativeAdHelper::DismissBannerAd(const std::string& place) {
    if (_internalManager) _internalManager->DismissBannerAdAtPlace(place);
}

void VoskNativeAdHelper::ShowStandardBannerAds(const std::string& place) {
    if (_internalManager) _internalManager->ShowStandardBannerAds(place);
}

void VoskNativeAdHelper::DismissStandardBannerAds(const std::string& place) {
    if (_internalManager) _internalManager->DismissStandardBannerAds(place);
}

void VoskNativeAdHelper::ShowBigWinAds(const std::string& place, const std::string& title, Engine::Vec2 position,
                                       Engine::Vec2 size) {
    if (_internalManager) _internalManager->ShowBigWinAds(place, title, position, size);
}

void VoskNativeAdHelper::ShowCardAd(const std::string& place, Engine::Vec2 position) {
    if (_internalManager) _internalManager->ShowCardAd(place, position);
}

// The handler is moved into the manager and no copy stays here, so a manager created later does
// not know it. The same holds for the two setters below.
void VoskNativeAdHelper::SetNativeAdsDidRegesterHandler(NativeAdsDidRegester handler) {
    if (_internalManager) _internalManager->SetNativeAdsDidRegesterHandler(std::move(handler));
}

void VoskNativeAdHelper::SetNativeAdsDidClickHandler(NativeAdsDidClick handler) {
    if (_internalManager) _internalManager->SetNativeAdsDidClickHandler(std::move(handler));
}

void VoskNativeAdHelper::SetNativeAdsDidCloseHandler(NativeAdsDidClose handler) {
    if (_internalManager) _internalManager->SetNativeAdsDidCloseHandler(std::move(handler));
}

}  // namespace VoskUnityAdsHelper
