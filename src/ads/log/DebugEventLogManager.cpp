/*
 * Collects the mediation's events as coloured text lines and gives them back filtered by format,
 * stage and network. The typed event methods pass through `Record` to `LogDebugInfo`, which
 * formats the line once, stores it and tells listeners. The filter lists grow as new stages and
 * networks appear. All of this is skipped while recording is off. The configuration text is kept
 * apart from the lines, one per format.
 */
#include "ads/log/DebugEventLogManager.h"

#include <algorithm>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "ads/mediation/VoskMonetizationAdsManager.h"
#include "ads/utilities/Masked.h"
#include "engine/fields/Json.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Clock.h"

namespace VoskUnityAdsHelper {
namespace {

constexpr std::string_view EnabledKey = "vosk_unity_ads_debug_log_enable";
constexpr int JsonIndent = 4;

struct StageStyle {
    std::string_view name;
    std::string_view color = "White";
    /// What stands between the placement id and the detail. Without it, the stage shows no detail.
    std::string_view detailLead;
};

// The stage's numeric value is the index into this table, so the rows must keep the order of
// `AdLogStage`. A new stage needs a row at the same position.
constexpr StageStyle StageStyles[] = {
    {"WillRequest"},
    {"DidRequest"},
    {"LoadOK", "Green"},
    {"LoadFailed", "Red", "\n"},
    {"PlayOK"},
    {"PlayFailed", "Red", "\n"},
    {"Impression"},
    {"Click"},
    {"Close", "White", " reward:"},
    {"Destroy", "Blue", "\n"},
    {"DEBUG"},
};

const StageStyle& StyleOf(AdLogStage stage) {
    return StageStyles[static_cast<size_t>(stage)];
}

std::string Line(AdFormat format, AdLogStage stage, const std::string& text) {
    // The clock's reading is already local time, so `gmtime` merely splits it into fields and
    // applies no second time zone shift. The milliseconds are what remains after the whole
    // seconds: 12:03:04.056 is written as 12:03:04:056.
    const auto now = Platform::Use<Platform::Clock>().LocalNow().time_since_epoch();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(now - seconds);
    return fmt::format("<color={}>{:%F %T}:{:03}: {}: {}</color>", StyleOf(stage).color, fmt::gmtime(seconds.count()),
                       milliseconds.count(), NameOf(format), text);
}

void AddOnce(std::vector<std::string>& list, std::string_view item) {
    // Empty names are left out, so they never become a filter choice. The search is linear, which
    // suits these short lists.
    if (!item.empty() && std::ranges::count(list, item) == 0) list.emplace_back(item);
}

}  // namespace

DebugEventLogManager::DebugEventLogManager()
    : _isDebugEnabled(Platform::Use<Platform::Preferences>().GetInt(EnabledKey) != 0) {}

void DebugEventLogManager::EnableDebugLog() {
    // The flag takes effect at once, while the stored value is what the constructor reads in the
    // next run.
    _isDebugEnabled = true;
    Platform::Use<Platform::Preferences>().SetInt(EnabledKey, 1);
}

void DebugEventLogManager::DidRequest(const AdItem& ad) {
    Record(ad, AdLogStage::DidRequest);
}

void DebugEventLogManager::DidResponse(const AdItem& ad, const std::string& error) {
    // The stage follows from the error text alone, so a failure that arrives with an empty text is
    // recorded as `LoadOK`.
    Record(ad, error.empty() ? AdLogStage::LoadOK : AdLogStage::LoadFailed, error);
}

void DebugEventLogManager::DidShow(const AdItem& ad, const std::string& error) {
    Record(ad, error.empty() ? AdLogStage::PlayOK : AdLogStage::PlayFailed, error);
}

void DebugEventLogManager::DidImpression(const AdItem& ad) {
    Record(ad, AdLogStage::Impression);
}

void DebugEventLogManager::DidClick(const AdItem& ad) {
    Record(ad, AdLogStage::Click);
}

void DebugEventLogManager::DidClose(const AdItem& ad, bool hasReward) {
    Record(ad, AdLogStage::Close, hasReward ? "True" : "False");
}

void DebugEventLogManager::DidDestroy(const AdItem& ad, const std::string& message) {
    Record(ad, AdLogStage::Destroy, message);
}

void DebugEventLogManager::LogDebugInfo(AdFormat format, std::string_view platform, const std::string& placementId,
                                        AdLogStage stage, const std::string& error) {
    // This check comes before any formatting, so a disabled log costs little and its filter lists
    // do not grow.
    if (!_isDebugEnabled) return;
    const StageStyle& style = StyleOf(stage);
    std::string text = fmt::format("{}, {}, {}", style.name, platform, placementId);
    // A closed ad with a reward ends in " reward:True", and a failed load puts its error on a new
    // line. For a stage without a lead the error is dropped.
    if (!style.detailLead.empty()) text.append(style.detailLead).append(error);

    AddOnce(_statusList, style.name);
    AddOnce(_platformList, platform);
    _logList.push_back({format, stage, std::string(platform), Line(format, stage, text)});
    // Raised last, so a listener that reads the log right away already finds the new line.
    LogUpdateEvents.Raise(format);
}

void DebugEventLogManager::LogDebugInfo(AdFormat format, const std::string& debugInfo) {
    if (!_isDebugEnabled) return;
    AddOnce(_statusList, StyleOf(AdLogStage::DEBUG).name);
    // The line has no network and raises no event, so an open view shows it at its next reload.
    _logList.push_back({format, AdLogStage::DEBUG, "", Line(format, AdLogStage::DEBUG, debugInfo)});
}

std::string DebugEventLogManager::GetLogs(AdFormat format, std::string_view status, std::string_view platform) const {
    // Developer lines pass only when the status is exactly "DEBUG", whatever the network; "all"
    // leaves them out. Other lines must match both filters. With status "LoadOK" and network
    // "all", for example, a `LoadOK` line of any network passes and a `LoadFailed` line does not.
    const auto passes = [=](const DebugLogModel& entry) {
        const bool hasStatus = status == StyleOf(entry.status).name;
        if (entry.status == AdLogStage::DEBUG) return hasStatus;
        return (hasStatus || status == kAllItemKey) && (platform == entry.platform || platform == kAllItemKey);
    };
    std::string text;
    for (const DebugLogModel& entry : _logList) {
        if (entry.adType == format && passes(entry)) text.append(entry.log).append("\n\n");
    }
    return text;
}

void DebugEventLogManager::ClearLogs(AdFormat format) {
    // The filter lists are left as they are, so choices stay on offer that no longer match a line.
    _logList.clear();
    LogUpdateEvents.Raise(format);
}

std::string DebugEventLogManager::GetMonetizationAdsConfig(AdFormat format) {
    // The text is built once and then reused. A later change of the configuration shows only after
    // `SetAdConfigWithPrettyPrintJson` has replaced the text.
    if (_monetizationAdsConfig.contains(format)) return _monetizationAdsConfig[format];
    const MediationModel* model = VoskMonetizationAdsManager::Instance().GetMonetizationInitializationConfig(format);
    // Nothing is cached before the format is configured, so a later call tries again.
    if (!model) return {};

    // The keys are masked in a separate model before it is turned into text, so the cached text
    // holds the mask in their place.
    MediationModel shown = model->WithApiKeysReplaced(SecretMask);
    const Engine::JsonValue json = Engine::WriteJson(Engine::Field(shown));
    SetAdConfigWithPrettyPrintJson(format, json.dump(JsonIndent));
    return _monetizationAdsConfig[format];
}

void DebugEventLogManager::SetAdConfigWithPrettyPrintJson(AdFormat format, std::string json) {
    _monetizationAdsConfig[format] = std::move(json);
}

void DebugEventLogManager::Record(const AdItem& ad, AdLogStage stage, const std::string& detail) {
    LogDebugInfo(ad.adFormat, NameOf(ad.platform), ad.placementId, stage, detail);
}

}  // namespace VoskUnityAdsHelper
