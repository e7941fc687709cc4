/*
 * Takes the calls that report events, adds what identifies the session and passes each event to
 * one of three handlers. InitKorbEvent has to come first: it fills _commonData, and until then
 * events and the user id or SDK version are dropped without a word. Once an advertising id is at
 * hand, from the preferences or from a fetch, StartSession records the launch and starts the
 * sending scheduler. The ids and the install time live in the preferences, which is how later runs
 * recognize the same install.
 */
#include "backend/events/KorbEventTracker.h"

#include <fmt/core.h>

#include "backend/device/VoskDeviceCommonInfoFetcher.h"
#include "backend/events/delivery/KorbEventsSendingScheduler.h"
#include "backend/tracking/MonetizationAppsFlyerManager.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "foundation/time/TimeUtils.h"
#include "platform/AppInfo.h"
#include "platform/Random.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Clock.h"

namespace KorbEventSystem {
namespace {

namespace DeviceInfo = VoskDeviceInfo::VoskDeviceCommonInfoFetcher;
using InternalEvent = KorbEventAdSDKInternalEventEnum;
using Platform::Preferences;
using Platform::Use;
using Velmora::TimeUtils::GetTimestamp;

// These strings are the keys of data already stored on devices, so keep their spelling. Under a
// changed key the old value is not found: a new custom user id would be made, or, for init_time,
// the install would count as a first launch again.
constexpr std::string_view kDeviceId = "key_unity_korb_event_device_id";
constexpr std::string_view kAdvertizeId = "key_unity_korb_event_advertize_id";
constexpr std::string_view kCustomeUserId = "key_unity_korb_event_custome_user_id";
constexpr std::string_view kInitTime = "init_time";

/// The text under `key`; where there is none, what `make` answers, which is stored for good.
std::string KeptText(std::string_view key, const std::function<std::string()>& make) {
    Preferences& preferences = Use<Preferences>();
    // An empty text counts as missing. Should `make` answer with one, the next call asks again.
    if (preferences.GetString(key).empty()) preferences.SetString(key, make());
    return preferences.GetString(key);
}

// The random letters keep apart two ids that the same app makes at the same timestamp.
std::string MakeCustomUserId() {
    constexpr size_t RandomLetters = 8;
    std::string letters(RandomLetters, ' ');
    for (char& letter : letters) letter = static_cast<char>(Use<Platform::Random>().Range('a', 'z' + 1));
    return fmt::format("{}_{}_{}", Use<Platform::AppInfo>().identifier, GetTimestamp(), letters);
}

// Collects what can be known at once. The app name and user group are added by InitKorbEvent, the
// advertising id by StartSession, and the user id and SDK version by the Config methods.
KorbEventBaseData DescribeSession() {
    KorbEventBaseData data;
    data.app_version = Use<Platform::AppInfo>().version;
    data.bundle_id = Use<Platform::AppInfo>().identifier;
    data.country_code = DeviceInfo::CountryCode();
    data.os_version = DeviceInfo::OSTypeVersion();
    data.device_type = DeviceInfo::DeviceModel();
    data.wifi = Use<Platform::Device>().Reachability() == Platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    data.platform = DeviceInfo::Platform();
    // Has to be set before the session below, whose text begins with this id. The timestamp after
    // it, divided by 1000, then sets one run of an install apart from the next.
    data.customer_user_id = KorbEventTracker::GetCustomUserId();
    data.appsflyer_device_id = MonetizationAppsFlyer::MonetizationAppsFlyerManager::Instance().AppsflyerDeviceId();
    data.session = fmt::format("{}_{}", data.customer_user_id, GetTimestamp() / std::milli::den);
    data.init_time = KeptText(kInitTime, EventTimeNow);
    // The first answer that is not empty is kept, so the id stays the same even if the device
    // later reports another.
    data.android_id = KeptText(kDeviceId, DeviceInfo::OriginalDeviceId);
    return data;
}

KorbAdSDKInternalEventModel FormatRecord(KorbAdFormatNameEnum format) {
    KorbAdSDKInternalEventModel record;
    record.ad_format = NameOf(format);
    return record;
}

KorbAdSDKInternalEventModel PlacementRecord(KorbAdFormatNameEnum format, KorbEventAdPlatformEnum platform,
                                            std::string_view key, std::string_view id, int order) {
    KorbAdSDKInternalEventModel record = FormatRecord(format);
    record.ad_platform = NameOf(platform);
    record.placement_key = key;
    record.placement_id = id;
    record.placement_order = order;
    return record;
}

}  // namespace

void KorbEventTracker::InitKorbEvent(std::string_view app_name, std::string_view user_group) {
    // A second call changes nothing, not even the app name or user group, and so cannot start a
    // second session or scheduler.
    if (_commonData) return;
    Preferences& preferences = Use<Preferences>();
    // Must be read before DescribeSession, which stores init_time when it is missing. Afterwards
    // the text would be there even on a first run, and the first launch would go unrecorded.
    _isFirstLaunch = preferences.GetString(kInitTime).empty();
    // From here on events are accepted. While the advertising id is still being fetched, they can
    // join their streams ahead of the launch event.
    _commonData = DescribeSession();
    _commonData->app_name = app_name;
    _commonData->user_group = user_group;
    _timeSinceStart = Engine::Time::RealNow();
    // Saves the install time and ids that DescribeSession may just have made, without waiting for
    // the fetch below.
    preferences.Save();

    std::string storedId = preferences.GetString(kAdvertizeId);
    // With a stored id the session starts within this call, and no fetch is made.
    if (!storedId.empty()) return StartSession(std::move(storedId));
    // The callback captures the tracker and may run later, hence the tie to its lifetime. It
    // ignores whether the fetch succeeded: the session starts either way, and if the id is empty,
    // the next run finds nothing stored and fetches again.
    DeviceInfo::StartFetch(Engine::WhileAlive(*this, [this](bool /*fetched*/) {
        Use<Preferences>().SetString(kAdvertizeId, DeviceInfo::OriginalAdvertiseId());
        StartSession(DeviceInfo::OriginalAdvertiseId());
    }));
}

// Relies on _commonData being set, which InitKorbEvent has done on both paths that lead here.
void KorbEventTracker::StartSession(std::string advertisingId) {
    _commonData->gaid = std::move(advertisingId);
    // A first run records both events, with "first_launch" ahead of "launch"; later runs record
    // just "launch".
    if (_isFirstLaunch) _handlers.monetization.TrackAppFirstLaunchEvent();
    _handlers.monetization.TrackAppSessionLaunchEvent();

    // The scheduler is activated last, when the advertising id is in place and the launch events
    // have been added.
    Engine::Object& home = Engine::World::Current().Persistent().CreateChild("KorbEventsSendingScheduler");
    home.AddComponent<KorbEventsSendingScheduler>().Activate(_handlers);
}

// Static and independent of _commonData, so it works before InitKorbEvent; DescribeSession itself
// calls it at that stage. The first call makes the id, and later ones return the stored text.
std::string KorbEventTracker::GetCustomUserId() {
    return KeptText(kCustomeUserId, MakeCustomUserId);
}

// Counts from InitKorbEvent, not from the start of the process.
std::int64_t KorbEventTracker::MiliSecondsSinceSession() const {
    return MillisecondsSince(_timeSinceStart);
}

std::int64_t KorbEventTracker::MiliSecondsSinceFirstLaunch() const {
    const Platform::DateTime now = Use<Platform::Clock>().UtcNow();
    // A missing or unreadable install time falls back to now, which gives 0. With an install at
    // 07:08:09.123 and now at 07:08:10.623 the result is 1500. It turns negative if the device's
    // clock has been set back to before the install.
    const Platform::DateTime installed = ParseEventTime(Use<Preferences>().GetString(kInitTime)).value_or(now);
    return std::chrono::duration_cast<std::chrono::milliseconds>(now - installed).count();
}

// An id given before InitKorbEvent is not remembered, so the caller has to give it afterwards.
void KorbEventTracker::ConfigUserId(std::string_view userId) {
    if (_commonData) _commonData->user_id = userId;
}

void KorbEventTracker::ConfigSDKVersion(std::string_view version) {
    if (_commonData) _commonData->ad_sdk_version = version;
}

// A count of 0 or less leaves the present interval as it is. Unlike the user id, this setting also
// takes effect before InitKorbEvent, since the handlers exist from the start.
void KorbEventTracker::ConfigMonetizationEventsSendingInterval(int count) {
    if (count > 0) _handlers.monetization.ConfigSendingInterval(count);
}

void KorbEventTracker::ConfigBehaviorEventsSendingInterval(int count) {
    if (count > 0) _handlers.behavior.ConfigSendingInterval(count);
}

void KorbEventTracker::ConfigADSDKEventsSendingInterval(int count) {
    if (count > 0) _handlers.adSDKInternal.ConfigSendingInterval(count);
}

void KorbEventTracker::TrackBehaviorEvent(KorbBehaviorEventModel eventModel,
                                          std::optional<std::string_view> log_only_once_key) {
    // The check comes before the handler sees the key, so an event that arrives too early does not
    // use up its one chance to be recorded.
    if (_commonData) _handlers.behavior.TrackBehaviorEvent(std::move(eventModel), log_only_once_key);
}

void KorbEventTracker::TrackAdEvent(KorbMonetizationEventEnum adEvent, KorbEventAdPlatformEnum adPlatform,
                                    std::string_view placementKey, std::string_view placementId,
                                    std::string_view scenario, bool receivedReward) {
    if (!_commonData) return;
    _handlers.monetization.TrackAdEvent(adEvent, adPlatform, placementKey, placementId, scenario, receivedReward);
}

void KorbEventTracker::TrackIAPEvent(KorbMonetizationEventEnum adEvent, std::string_view productId,
                                     std::string_view productName, double price, std::string_view currencyCode,
                                     std::string_view receipt) {
    // The handler takes the product name before the id, the reverse of this method. Both are
    // string views, so the compiler would not notice a swap.
    if (_commonData)
        _handlers.monetization.TrackPurchaseEvent(adEvent, productName, productId, price, currencyCode, receipt);
}

void KorbEventTracker::TrackAdSDKLaunchEvent() {
    // If recording is off at this moment, the handler takes no launch reading either, and ad
    // events recorded later in the run count their interval from 0 on the engine clock.
    if (RecordsAdInternalEvents()) _handlers.adSDKInternal.TrackAdSDKLaunchEvent(_adConfig);
}

void KorbEventTracker::TrackAdSDKInternalEvent(InternalEvent adEvent, KorbAdFormatNameEnum ad_format,
                                               KorbEventAdPlatformEnum ad_platform, std::string_view placement_key,
                                               std::string_view placement_id, int placement_order, bool receivedReward,
                                               std::string_view msg) {
    auto record = PlacementRecord(ad_format, ad_platform, placement_key, placement_id, placement_order);
    record.received_reward = receivedReward;
    record.error_message = msg;
    TrackAdInternal(adEvent, std::move(record));
}

void KorbEventTracker::TrackAdSDKInternalFillEvent(KorbAdFormatNameEnum ad_format, KorbEventAdPlatformEnum ad_platform,
                                                   std::string_view placement_key, std::string_view placement_id,
                                                   int placement_order, int fillCountSinceLaunch,
                                                   int fillCountInPlatformSinceLaunch) {
    auto record = PlacementRecord(ad_format, ad_platform, placement_key, placement_id, placement_order);
    // The count over all platforms comes first in the parameters and the one within the platform
    // second. Both are plain ints, so mind the order at the call.
    record.fillth_since_launch = fillCountSinceLaunch;
    record.fillth_in_platform_since_launch = fillCountInPlatformSinceLaunch;
    TrackAdInternal(InternalEvent::fill, std::move(record));
}

void KorbEventTracker::TrackAdSDKMediationEvent(InternalEvent adEvent, KorbAdFormatNameEnum ad_format) {
    // A mediation event concerns a format as a whole, so the record names no platform or
    // placement.
    TrackAdInternal(adEvent, FormatRecord(ad_format));
}

void KorbEventTracker::TrackAdSDKAdStatus(bool isReady, KorbAdFormatNameEnum ad_format, std::string_view place,
                                          std::string_view top_ready_placement_id) {
    auto record = FormatRecord(ad_format);
    record.place = place;
    record.top_ready_placement_id = top_ready_placement_id;
    // Readiness is told by the event's name, not by a field: true gives "ready" and false gives
    // "not_ready".
    TrackAdInternal(isReady ? InternalEvent::ready : InternalEvent::not_ready, std::move(record));
}

void KorbEventTracker::TrackTryPlay(KorbAdFormatNameEnum ad_format, std::string_view place, std::string_view result) {
    auto record = FormatRecord(ad_format);
    record.place = place;
    record.try_play_result = result;
    TrackAdInternal(InternalEvent::try_play, std::move(record));
}

void KorbEventTracker::TrackScan(KorbAdFormatNameEnum ad_format, std::string_view request_ids) {
    auto record = FormatRecord(ad_format);
    record.request_ids = request_ids;
    TrackAdInternal(InternalEvent::scan, std::move(record));
}

// The common gate for ad SDK events other than the launch. The record is already built when the
// check is made, and is simply discarded when recording is off.
void KorbEventTracker::TrackAdInternal(InternalEvent adEvent, KorbAdSDKInternalEventModel record) {
    if (RecordsAdInternalEvents()) _handlers.adSDKInternal.Track(adEvent, std::move(record));
}

}  // namespace KorbEventSystem
