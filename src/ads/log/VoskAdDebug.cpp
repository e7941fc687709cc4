/*
 * Formats the mediation's messages with a prefix that names their subject, then sends them to the
 * program's log and to the ad debug log. The public functions differ only in topic, level and
 * prefix, and most of them end in `Write`. The program's log gets each line regardless of whether
 * the debug log is recording.
 */
#include "ads/log/VoskAdDebug.h"

#include "ads/log/DebugEventLogManager.h"
#include "platform/Log.h"

namespace VoskUnityAdsHelper::VoskAdDebug {
namespace {

using Platform::Log::Level;

struct Topic {
    AdFormat format;
    std::string_view name;
    std::string_view color;
};

// The topic's own name builds the prefix, while its format decides under which format the debug
// log files the line.
constexpr Topic Video{AdFormat::video, "Video", "#9400D3"};
constexpr Topic Interstitial{AdFormat::interstitials, "Interstitial", "#00EEEE"};
constexpr Topic Banner{AdFormat::banner, "Banner", "#00EE00"};

void Write(Level level, AdFormat format, const std::string& text) {
    Platform::Log::Write(level, text);
    // The two-argument overload stores a developer line, which has no network and appears only
    // under the status "DEBUG".
    DebugEventLogManager::Instance().LogDebugInfo(format, text);
}

void WriteProblem(Level level, AdFormat format, AdPlatform platform, std::string_view message) {
    Write(level, format, fmt::format("【VoskAdLog:{}: {}SDK】:{}", NameOf(platform), NameOf(format), message));
}

// The bracket 【 is opened here and must be closed by the caller's text. For the message "x",
// `WriteStrategy` with the video topic passes "VideoStrategy】:x", and the line reads, colour
// aside, "[VideoLogAbout]【VoskAdLog:VideoStrategy】:x".
void WriteAbout(const Topic& topic, const std::string& text) {
    Write(Level::Info, topic.format,
          fmt::format("<color={}>[{}LogAbout]</color>【VoskAdLog:{}", topic.color, topic.name, text));
}

void WriteStrategy(const Topic& topic, std::string_view message) {
    WriteAbout(topic, fmt::format("{}Strategy】:{}", topic.name, message));
}

void WriteManager(const Topic& topic, std::string_view message) {
    WriteAbout(topic, fmt::format("{}Manager】: {}", topic.name, message));
}

}  // namespace

// Goes to the program's log alone, since there is no format to file it under.
void LogHard(std::string_view message) {
    Platform::Log::Info("【VoskAdLog】:{}", message);
}

void Log(AdPlatform platform, std::string_view message) {
    // A platform message belongs to no format, but the debug log needs one, so these lines are
    // filed under video.
    Write(
        Level::Info, AdFormat::video,
        fmt::format("<color=#9455D3>[PlatformAbout]</color>【VoskAdLog:{}: Platform】: {}", NameOf(platform), message));
}

void LogWarning(AdFormat format, AdPlatform platform, std::string_view message) {
    WriteProblem(Level::Warning, format, platform, message);
}

void LogError(AdFormat format, AdPlatform platform, std::string_view message) {
    WriteProblem(Level::Error, format, platform, message);
}

void LogStrategyError(AdFormat format, std::string_view message) {
    // Written at warning level and only to the program's log, so it does not appear in the debug
    // view.
    Platform::Log::Warning("【VoskAdLog:{}Strategy】:{}", NameOf(format), message);
}

void LogVideo(AdPlatform platform, std::string_view message) {
    WriteAbout(Video, fmt::format("{}: VideoSDK】: {}", NameOf(platform), message));
}

void LogInterstitial(AdPlatform platform, std::string_view message) {
    WriteAbout(Interstitial, fmt::format("{}: InterstitialSDK】:{}", NameOf(platform), message));
}

void LogBanner(AdPlatform platform, std::string_view message) {
    WriteAbout(Banner, fmt::format("{}: BannerSDK】:{}", NameOf(platform), message));
}

void LogVideoStrategy(std::string_view message) {
    WriteStrategy(Video, message);
}

void LogInterstitialStrategy(std::string_view message) {
    WriteStrategy(Interstitial, message);
}

void LogBannerStrategy(std::string_view message) {
    WriteStrategy(Banner, message);
}

void LogVideoManager(std::string_view message) {
    WriteManager(Video, message);
}

void LogInterAdManager(std::string_view message) {
    WriteManager(Interstitial, message);
}

void LogBannerManager(std::string_view message) {
    WriteManager(Banner, message);
}

}  // namespace VoskUnityAdsHelper::VoskAdDebug
