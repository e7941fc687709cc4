#pragma once

#include <string_view>

#include "platform/time/Time.h"

/// Log lines that start with "(IAP)".
namespace VoskUnityAdsHelper::VoskIAPLogger {

void Log(std::string_view message);
void Log(std::string_view tag, std::string_view message);
/// Writes the time of day.
void Log(Platform::DateTime time);
/// At the same level as the others.
void LogError(std::string_view message);

}  // namespace VoskUnityAdsHelper::VoskIAPLogger
