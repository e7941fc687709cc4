#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/events/KorbEventEnums.h"
#include "backend/events/KorbEventModels.h"
#include "backend/events/delivery/KorbEventsSendController.h"

namespace KorbEventSystem {

/// The stream of launches, ads shown and purchases.
class KorbMonetizationEventHandler : public KorbEventsSendController<KorbMonetizationEventModel> {
public:
    KorbMonetizationEventHandler();

    void TrackAppFirstLaunchEvent();
    void TrackAppSessionLaunchEvent();
    void TrackAdEvent(KorbMonetizationEventEnum adEvent, KorbEventAdPlatformEnum adPlatform,
                      std::string_view placementKey, std::string_view placementId, std::string_view place,
                      bool receivedReward);
    void TrackPurchaseEvent(KorbMonetizationEventEnum kind, std::string_view productName, std::string_view productId,
                            double price, std::string_view currencyCode, std::string_view receipt);
};

/// The stream of what the player does.
class KorbBehaviorEventHandler : public KorbEventsSendController<KorbBehaviorEventModel> {
public:
    KorbBehaviorEventHandler();

    /// Of the events that share a key, an install records only the first.
    void TrackBehaviorEvent(KorbBehaviorEventModel model, std::optional<std::string_view> log_only_once_key);
};

/// The stream of the ad mediation's own work.
class KorbAdSDKInternalEventHandler : public KorbEventsSendController<KorbAdSDKInternalEventModel> {
public:
    KorbAdSDKInternalEventHandler();

    void TrackAdSDKLaunchEvent(std::string_view adConfig);
    /// Names the record, and adds the times since the ad SDK's launch and since the install.
    void Track(KorbEventAdSDKInternalEventEnum adEvent, KorbAdSDKInternalEventModel record);

private:
    double _gameTimeWhenSDKLaunched = 0;
};

/// The tracker's three streams.
struct KorbEventHandlers : Engine::Tracked {
    KorbMonetizationEventHandler monetization;
    KorbBehaviorEventHandler behavior;
    KorbAdSDKInternalEventHandler adSDKInternal;
};

/// Whole milliseconds of unscaled frame time since a reading of Engine::Time::RealNow.
std::int64_t MillisecondsSince(double realTime);

}  // namespace KorbEventSystem
