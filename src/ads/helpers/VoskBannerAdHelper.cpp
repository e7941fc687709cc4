/*
 * Passes banner calls to the mediation manager; showing destroys the current banner before it
 * requests another, so the order of the two calls matters.
 */
#include "ads/helpers/VoskBannerAdHelper.h"

#include "ads/mediation/VoskMonetizationAdsManager.h"

namespace VoskUnityAdsHelper {

void VoskBannerAdHelper::ShowBanner() {
    DestroyBanner("update banner");
    VoskMonetizationAdsManager::Instance().StartRequest(AdFormat::banner);
}

void VoskBannerAdHelper::DestroyBanner(const std::string& message) {
    VoskMonetizationAdsManager::Instance().DestroyMonetizationAds(AdFormat::banner, message);
}

}  // namespace VoskUnityAdsHelper
