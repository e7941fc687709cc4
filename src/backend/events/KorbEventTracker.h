#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backend/events/KorbEventHandlers.h"
#include "engine/core/Singleton.h"

namespace KorbEventSystem {

/// The studio's event tracker: three streams of events, batched and posted to the collector. Creating it sends what the
/// last run left undelivered; new events are ignored until InitKorbEvent. Main thread only.
class KorbEventTracker : public Engine::Singleton<KorbEventTracker>, public Engine::Tracked {
public:
    /// A second call does nothing.
    void InitKorbEvent(std::string_view app_name, std::string_view user_group);
    /// Empty before InitKorbEvent.
    const std::optional<KorbEventBaseData>& CommonData() const { return _commonData; }
    /// Made on first use and kept for the install.
    static std::string GetCustomUserId();

    std::int64_t MiliSecondsSinceSession() const;
    std::int64_t MiliSecondsSinceFirstLaunch() const;

    // These two are ignored before InitKorbEvent.
    void ConfigUserId(std::string_view userId);
    void ConfigSDKVersion(std::string_view version);
    /// The text that goes with the ad SDK's launch event.
    void ConfigAdConfig(std::string_view ad_config) { _adConfig = ad_config; }
    void SetAdInternalEventEnable(bool enable) { _isAdInternalEventEnabled = enable; }

    // Despite their names, these set the number of events that sets off a send. A count below 1 is ignored.
    void ConfigMonetizationEventsSendingInterval(int count);
    void ConfigBehaviorEventsSendingInterval(int count);
    void ConfigADSDKEventsSendingInterval(int count);

    void TrackBehaviorEvent(KorbBehaviorEventModel eventModel,
                            std::optional<std::string_view> log_only_once_key = std::nullopt);
    void TrackAdEvent(KorbMonetizationEventEnum adEvent, KorbEventAdPlatformEnum adPlatform,
                      std::string_view placementKey, std::string_view placementId, std::string_view scenario,
                      bool receivedReward);
    void TrackIAPEvent(KorbMonetizationEventEnum adEvent, std::string_view productId, std::string_view productName,
                       double price, std::string_view currencyCode, std::string_view receipt);

    // The ad mediation's own events, recorded only while SetAdInternalEventEnable is on.
    void TrackAdSDKLaunchEvent();
    void TrackAdSDKInternalEvent(KorbEventAdSDKInternalEventEnum adEvent, KorbAdFormatNameEnum ad_format,
                                 KorbEventAdPlatformEnum ad_platform, std::string_view placement_key,
                                 std::string_view placement_id, int placement_order, bool receivedReward,
                                 std::string_view msg);
    void TrackAdSDKInternalFillEvent(KorbAdFormatNameEnum ad_format, KorbEventAdPlatformEnum ad_platform,
                                     std::string_view placement_key, std::string_view placement_id, int placement_order,
                                     int fillCountSinceLaunch, int fillCountInPlatformSinceLaunch);
    void TrackAdSDKMediationEvent(KorbEventAdSDKInternalEventEnum adEvent, KorbAdFormatNameEnum ad_format);
    void TrackAdSDKAdStatus(bool isReady, KorbAdFormatNameEnum ad_format, std::string_view place,
                            std::string_view top_ready_placement_id);
    void TrackTryPlay(KorbAdFormatNameEnum ad_format, std::string_view place, std::string_view result);
    void TrackScan(KorbAdFormatNameEnum ad_format, std::string_view request_ids);

private:
    /// Records the launch and starts the scheduler.
    void StartSession(std::string advertisingId);
    bool RecordsAdInternalEvents() const { return _commonData && _isAdInternalEventEnabled; }
    void TrackAdInternal(KorbEventAdSDKInternalEventEnum adEvent, KorbAdSDKInternalEventModel record);

    KorbEventHandlers _handlers;
    std::optional<KorbEventBaseData> _commonData;
    double _timeSinceStart = 0;
    bool _isFirstLaunch = false;
    std::string _adConfig;
    bool _isAdInternalEventEnabled = false;
};

}  // namespace KorbEventSystem
