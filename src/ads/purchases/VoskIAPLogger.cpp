/*
 * Formats purchase log lines and passes them to the one-argument Log, which adds the prefix and
 * writes at info level.
 */
#include "ads/purchases/VoskIAPLogger.h"

#include "platform/Log.h"

namespace VoskUnityAdsHelper::VoskIAPLogger {

void Log(std::string_view message) {
    Platform::Log::Info("(IAP){}", message);
}

void Log(std::string_view tag, std::string_view message) {
    Log(fmt::format("[{}] : {}", tag, message));
}

void Log(Platform::DateTime time) {
    // Subtracting the start of the day leaves the time since midnight: 26 hours after the epoch
    // prints as 02:00:00.
    const std::chrono::hh_mm_ss ofDay(time - std::chrono::floor<std::chrono::days>(time));
    Log(fmt::format("{:02}:{:02}:{:02}", ofDay.hours().count(), ofDay.minutes().count(), ofDay.seconds().count()));
}

void LogError(std::string_view message) {
    Log(message);
}

}  // namespace VoskUnityAdsHelper::VoskIAPLogger
