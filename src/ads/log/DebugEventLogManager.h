#pragma once

#include <map>
#include <vector>

#include "ads/config/VoskMonetizationAdsAdCacheItem.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

namespace VoskUnityAdsHelper {

enum class AdLogStage {
    WillRequest,
    DidRequest,
    LoadOK,
    LoadFailed,
    PlayOK,
    PlayFailed,
    Impression,
    Click,
    Close,
    Destroy,
    DEBUG
};

/// A developer's record of what the mediation does, in memory and by format. Nothing is recorded until it has been
/// switched on, which lasts for later runs too.
class DebugEventLogManager : public Engine::Singleton<DebugEventLogManager> {
public:
    /// The filter that lets everything through.
    static constexpr char kAllItemKey[] = "all";

    DebugEventLogManager();

    bool isDebugLogEnabled() const { return _isDebugEnabled; }
    void EnableDebugLog();

    // An empty error stands for success.
    void DidRequest(const AdItem& ad);
    void DidResponse(const AdItem& ad, const std::string& error);
    void DidShow(const AdItem& ad, const std::string& error);
    void DidImpression(const AdItem& ad);
    void DidClick(const AdItem& ad);
    void DidClose(const AdItem& ad, bool hasReward);
    void DidDestroy(const AdItem& ad, const std::string& message);
    void LogDebugInfo(AdFormat format, std::string_view platform, const std::string& placementId, AdLogStage stage,
                      const std::string& error);
    /// A developer line, which only the status "DEBUG" shows.
    void LogDebugInfo(AdFormat format, const std::string& debugInfo);

    /// Rich text, the oldest line first.
    std::string GetLogs(AdFormat format, std::string_view status, std::string_view platform) const;
    /// Empties every format's lines; the event names this one.
    void ClearLogs(AdFormat format);
    /// "all", then the values in the order in which they were first seen.
    const std::vector<std::string>& GetStatusList() const { return _statusList; }
    const std::vector<std::string>& GetPlatformList() const { return _platformList; }

    /// Indented JSON, with the API keys masked.
    std::string GetMonetizationAdsConfig(AdFormat format);
    void SetAdConfigWithPrettyPrintJson(AdFormat format, std::string json);

    Engine::Event<AdFormat> LogUpdateEvents;

private:
    struct DebugLogModel {
        AdFormat adType;
        AdLogStage status;
        std::string platform;
        std::string log;
    };

    void Record(const AdItem& ad, AdLogStage stage, const std::string& detail = {});

    bool _isDebugEnabled;
    std::vector<std::string> _statusList{kAllItemKey};
    std::vector<std::string> _platformList{kAllItemKey};
    std::vector<DebugLogModel> _logList;
    std::map<AdFormat, std::string> _monetizationAdsConfig;
};

}  // namespace VoskUnityAdsHelper
