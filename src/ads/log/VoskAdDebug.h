#pragma once

#include <string_view>

#include "ads/config/VoskMonetizationAdsEnums.h"

/// The mediation's lines for developers. Each goes to the program's log and, but for `LogHard` and `LogStrategyError`,
/// to its format's developer lines in the ad debug log.
namespace VoskUnityAdsHelper::VoskAdDebug {

void LogHard(std::string_view message);
void Log(AdPlatform platform, std::string_view message);
void LogWarning(AdFormat format, AdPlatform platform, std::string_view message);
void LogError(AdFormat format, AdPlatform platform, std::string_view message);
void LogStrategyError(AdFormat format, std::string_view message);

void LogVideo(AdPlatform platform, std::string_view message);
void LogInterstitial(AdPlatform platform, std::string_view message);
void LogBanner(AdPlatform platform, std::string_view message);

void LogVideoStrategy(std::string_view message);
void LogInterstitialStrategy(std::string_view message);
void LogBannerStrategy(std::string_view message);

void LogVideoManager(std::string_view message);
void LogInterAdManager(std::string_view message);
void LogBannerManager(std::string_view message);

}  // namespace VoskUnityAdsHelper::VoskAdDebug
