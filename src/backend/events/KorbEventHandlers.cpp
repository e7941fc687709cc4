/*
 * Builds the records of the three event streams and hands each to AddNewRecord of the shared base
 * class, which every handler sets up with its own sender and trigger count. The monetization
 * handler fills a record from its arguments, the behavior handler takes a finished model and may
 * drop a repeat, and the ad SDK handler stamps each record with elapsed times.
 * TrackAdSDKLaunchEvent should come before the other ad SDK events, because it takes the reading
 * that their intervals count from.
 */
#include "backend/events/KorbEventHandlers.h"

#include <fmt/core.h>

#include "backend/events/KorbEventTracker.h"
#include "backend/events/StoreReceipts.h"
#include "engine/core/Time.h"
#include "foundation/numbers/Rounding.h"
#include "platform/storage/Preferences.h"

namespace KorbEventSystem {
namespace {

constexpr int MonetizationTriggerCount = 1;
constexpr int BehaviorTriggerCount = 4;
constexpr int AdSDKInternalTriggerCount = 6;

KorbMonetizationEventModel MonetizationEvent(std::string_view name) {
    KorbMonetizationEventModel record;
    record.event_name = name;
    return record;
}

// Both purchase kinds get the same service. An iap receipt is split into payload and transaction
// id, whereas a subscription fills the receipt alone and leaves order_number empty. For another
// kind just the service is set.
void AttachReceipt(KorbMonetizationEventModel& record, KorbMonetizationEventEnum kind, std::string_view receipt) {
    record.service = "google";
    if (kind == KorbMonetizationEventEnum::iap) {
        const auto parsed = KorbMonetizationIAPReceipt::Parse(receipt);
        record.receipt = parsed.Payload;
        record.order_number = parsed.TransactionID;
    } else if (kind == KorbMonetizationEventEnum::subscription) {
        record.receipt = SubReceipt(receipt).ToJson();
    }
}

}  // namespace

// The reading must come from the same clock, in seconds. With RealNow at 12.5 and a reading of
// 10.25, the difference of 2.25 times 1000 gives 2250.
std::int64_t MillisecondsSince(double realTime) {
    return Velmora::RoundToInt<std::int64_t>((Engine::Time::RealNow() - realTime) * std::milli::den);
}

KorbMonetizationEventHandler::KorbMonetizationEventHandler()
    : KorbEventsSendController(KorbMonetizationEventSender, MonetizationTriggerCount) {}

void KorbMonetizationEventHandler::TrackAppFirstLaunchEvent() {
    AddNewRecord(MonetizationEvent("first_launch"));
}

void KorbMonetizationEventHandler::TrackAppSessionLaunchEvent() {
    AddNewRecord(MonetizationEvent("launch"));
}

void KorbMonetizationEventHandler::TrackAdEvent(KorbMonetizationEventEnum adEvent, KorbEventAdPlatformEnum adPlatform,
                                                std::string_view placementKey, std::string_view placementId,
                                                std::string_view place, bool receivedReward) {
    KorbMonetizationEventModel record = MonetizationEvent(NameOf(adEvent));
    record.ad_platform = NameOf(adPlatform);
    record.placement_key = placementKey;
    record.placement_id = placementId;
    record.place = place;
    record.received_reward = receivedReward;
    AddNewRecord(std::move(record));
}

void KorbMonetizationEventHandler::TrackPurchaseEvent(KorbMonetizationEventEnum kind, std::string_view productName,
                                                      std::string_view productId, double price,
                                                      std::string_view currencyCode, std::string_view receipt) {
    KorbMonetizationEventModel record = MonetizationEvent(NameOf(kind));
    record.price = price;
    record.currency_code = currencyCode;
    record.product_id = productId;
    record.product_name = productName;
    // Without a receipt there is nothing to parse, and the record goes out with no service either.
    if (!receipt.empty()) AttachReceipt(record, kind, receipt);
    AddNewRecord(std::move(record));
}

KorbBehaviorEventHandler::KorbBehaviorEventHandler()
    : KorbEventsSendController(KorbBehaviorEventSender, BehaviorTriggerCount) {}

void KorbBehaviorEventHandler::TrackBehaviorEvent(KorbBehaviorEventModel model,
                                                  std::optional<std::string_view> log_only_once_key) {
    // With no key, every call adds a record. With one, a preference named after it, such as
    // "Korb_Behaviorintro" for "intro", holds 1 once the event has been recorded.
    if (log_only_once_key) {
        auto& preferences = Platform::Use<Platform::Preferences>();
        const std::string key = fmt::format("Korb_Behavior{}", *log_only_once_key);
        if (preferences.GetInt(key) == 1) return;
        // The mark is set and saved before the record is added, so a run that ends between the two
        // loses the event instead of recording it twice later.
        preferences.SetInt(key, 1);
        preferences.Save();
    }
    AddNewRecord(std::move(model));
}

KorbAdSDKInternalEventHandler::KorbAdSDKInternalEventHandler()
    : KorbEventsSendController(KorbAdSDKInternalEventSender, AdSDKInternalTriggerCount) {}

void KorbAdSDKInternalEventHandler::TrackAdSDKLaunchEvent(std::string_view adConfig) {
    // Must precede Track, which measures from this reading; the launch record itself then shows an
    // interval of about 0. A second launch event moves the starting point for all later records.
    _gameTimeWhenSDKLaunched = Engine::Time::RealNow();
    KorbAdSDKInternalEventModel record;
    record.ad_config = adConfig;
    Track(KorbEventAdSDKInternalEventEnum::launch, std::move(record));
}

// Overwrites the name and both times, whatever the caller put there. Before a launch event the
// starting point is 0, so the interval is then simply the engine clock's own reading.
void KorbAdSDKInternalEventHandler::Track(KorbEventAdSDKInternalEventEnum adEvent, KorbAdSDKInternalEventModel record) {
    record.event_name = NameOf(adEvent);
    record.ms_interval_since_sdk_launch = MillisecondsSince(_gameTimeWhenSDKLaunched);
    // This time rests on the stored install time and the UTC clock, not on the engine clock used
    // above, so changing the device's clock shifts this value but not the interval.
    record.retention_time = KorbEventTracker::Instance().MiliSecondsSinceFirstLaunch();
    AddNewRecord(std::move(record));
}

}  // namespace KorbEventSystem
