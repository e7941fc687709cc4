#pragma once

#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

namespace MonetizationAppsFlyer {

/// Where the install came from. The defaults hold until conversion data has come.
struct AppsFlyerConversionInfo {
    std::string UserCategory = "Organic";
    std::string AFChannel;
    std::string CampaignID;
    std::string MediaSource;
    std::string AFSiteId;
    std::string Campaign;
    std::string IsFirstLaunch = "true";
};

/// Starts the attribution SDK, keeps its last conversion data across launches and announces changes.
class MonetizationAppsFlyerManager : public Engine::Singleton<MonetizationAppsFlyerManager>, public Engine::Tracked {
public:
    MonetizationAppsFlyerManager();

    void Init(const std::string& appsflyerKey);
    /// Takes the SDK's answer, a JSON object as text.
    void didReceiveConversionData(const std::string& conversionData);
    void Track(const std::string& eventName, const std::map<std::string, std::string>& eventValues);

    const std::string& UserCategory() const { return _conversionInfo.UserCategory; }
    const std::string& AFChannel() const { return _conversionInfo.AFChannel; }
    const std::string& CampaignID() const { return _conversionInfo.CampaignID; }
    const std::string& MediaSource() const { return _conversionInfo.MediaSource; }
    const std::string& AFSiteId() const { return _conversionInfo.AFSiteId; }
    const std::string& Campaign() const { return _conversionInfo.Campaign; }
    bool IsFirstLaunch() const { return _conversionInfo.IsFirstLaunch == "true"; }
    const std::string& AppsflyerDeviceId() const { return _appsflyerDeviceId; }
    /// The last conversion data as it came; empty before any.
    const std::string& AppsflyerConversationData() const { return _appsflyerConversationData; }

    /// Raised with every delivery; carries whether the category is new.
    Engine::Event<bool> UserCategoryChanged;
    /// Raised with every delivery; carries whether the category or the channel is new, or this is the first launch.
    Engine::Event<bool> UserAppsFlyerConversationDataChanged;

private:
    std::string _appsflyerConversationData;
    AppsFlyerConversionInfo _conversionInfo;
    std::string _appsflyerDeviceId;
};

}  // namespace MonetizationAppsFlyer
