#pragma once

#include <vector>

#include "ads/config/VoskMonetizationAdsAdCacheItem.h"

/// What the mediation tells the event tracker, in the mediation's own terms. `order` is a placement's position in the
/// configured list.
namespace VoskUnityAdsHelper::AdTracking {

void SetSdkVersion(const std::string& version);
void EnableInternalEvents(bool enable);
void Launch();

void MediationRequest(AdFormat format);
void MediationFill(AdFormat format);
void Scan(AdFormat format, const std::vector<AdItem>& candidates);
void Status(AdFormat format, bool isReady, const std::string& place, const std::string& topPlacementId);
void TryPlay(AdFormat format, const std::string& place, const std::string& result);

void Request(const AdItem& ad, int order);
void Fill(const AdItem& ad, int order, int fillsInAll, int fillsOfPlatform);
void FillFailed(const AdItem& ad, int order, const std::string& error);
void WillPlay(const AdItem& ad, int order, const std::string& error);
void Close(const AdItem& ad, int order, bool receivedReward);
/// These two also send the monetization event.
void Impression(const AdItem& ad, int order, const std::string& place, bool receivedReward);
void Click(const AdItem& ad, int order, const std::string& place);

}  // namespace VoskUnityAdsHelper::AdTracking
