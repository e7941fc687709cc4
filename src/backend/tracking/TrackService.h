#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/events/KorbEventEnums.h"
#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"

namespace Platform {
struct Product;
}

namespace KorbEventSystem {
struct KorbBehaviorEventModel;
}

namespace Trellow::Service::Tracker {

namespace TrackHelper {

/// The usual key and value of an analytics event with one parameter.
inline constexpr std::string_view CommonEventKey = "main";
inline constexpr std::string_view CommonEventValue = "hit";

/// `count` for a network that the game does not report on.
KorbEventSystem::KorbEventAdPlatformEnum ParsePlatformName(std::string_view name);

}  // namespace TrackHelper

/// The game's one door to analytics: the analytics, attribution and social SDKs and the studio's event tracker.
/// Events are dropped until Setup. Main thread only.
class TrackService : public Engine::Singleton<TrackService>, public Engine::Tracked {
public:
    /// Once a run, before the sign-in: puts the install into its test groups and starts the SDKs and the tracker.
    void Setup();
    void ConfigUserId(std::string_view userId);
    void ConfigHighVideoPlacementIds(std::vector<std::string> placementIds);

    /// "money_user", "good_user", "lady_user", or empty while unknown.
    const std::string& UserType() const { return _userType; }
    /// Takes the backend's code: "m", "g" or "l". Any other changes nothing.
    void SetUserType(std::string_view code);
    /// Unix milliseconds of the install's first start.
    std::int64_t InitTime() const { return _initTime; }
    /// From 0 to 99. Behaviour events are sent while it is below the remote weight.
    int KorbBehaviorEventGroup() const { return _korbBehaviorEventGroup; }

    void LogEvent(std::string_view eventName, std::string_view eventKey = TrackHelper::CommonEventKey,
                  std::string_view eventValue = TrackHelper::CommonEventValue);
    void StartLevel(const std::string& levelName);
    void FinishLevel(const std::string& levelName);
    /// Counts a start or a return from the background.
    void LogAppLaunch();
    /// Counts a watched video.
    void LogVideoImp(std::string_view placementId);
    /// Has the backend check the receipt. If it passes, reports the purchase and then calls `vaildCallback`.
    void LogIapPurchase(const Platform::Product& purchasedProduct, double usdPrice,
                        std::function<void()> vaildCallback);
    void TrackBehaviorEvent(const KorbEventSystem::KorbBehaviorEventModel& model);

private:
    void GroupUser();
    void InitUmengTrack();
    void InitAppsflyer();
    void InitKorbEventTrack();
    void ReportPurchase(const Platform::Product& product, double usdPrice);
    void LogAppsflyerEvent(const std::string& eventName);
    void LogFacebookParchase(const std::string& contentId, float price, const std::string& currency);
    void LogSocialEvent(const std::string& eventName, const std::string& description);

    bool _isSetUp = false;
    std::int64_t _initTime = 0;
    std::string _localUserGroup;
    int _korbBehaviorEventGroup = 0;
    std::string _userType;
    std::vector<std::string> _highVideoPlacementIds;
};

}  // namespace Trellow::Service::Tracker

namespace Velmora {
using Trellow::Service::Tracker::TrackService;
namespace TrackHelper = Trellow::Service::Tracker::TrackHelper;
}  // namespace Velmora
