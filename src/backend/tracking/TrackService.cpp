/*
 * Sends each game event to the SDKs that need it and keeps the counters and marks that decide
 * whether it is sent. Setup settles the install's groups, then starts analytics, attribution and
 * the event tracker, and opens the gate `_isSetUp` last. Counters, once-only marks and groups live
 * in the preferences, so they outlast a run. Purchases take a longer path: they are reported only
 * after the backend has accepted them. Changes in the attribution data are passed on to the
 * backend once the user has an id.
 */
#include "backend/tracking/TrackService.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "backend/client/Client.h"
#include "backend/config/VoskConfigCache.h"
#include "backend/device/VoskDeviceCommonInfoFetcher.h"
#include "backend/events/KorbEventTracker.h"
#include "backend/events/StoreReceipts.h"
#include "backend/tracking/MonetizationAppsFlyerManager.h"
#include "backend/user/VoskUserInfoCache.h"
#include "debug/DebugManager.h"
#include "foundation/save/PlayerPrefsHelper.h"
#include "foundation/startup/AppConfig.h"
#include "foundation/time/TimeUtils.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Social.h"
#include "platform/sdk/Store.h"

namespace Trellow::Service::Tracker {
namespace {

namespace Client = VoskClient::Client;
namespace Prefs = Velmora::PlayerPrefsHelper;
using KorbEventSystem::KorbEventTracker;
using MonetizationAppsFlyer::MonetizationAppsFlyerManager;
using Platform::Analytics;
using Platform::Social;
using Platform::Use;
using Velmora::DebugManager;
using VoskClient::VoskUserInfoCache;

namespace PlayerPrefsConstant {
constexpr std::string_view FirstLaunchTime = "first_launch_time";
constexpr std::string_view LocalUserGroup = "local_user_group";
constexpr std::string_view KorbBehaviorEventGroup = "korb_behavior_event_group";
}  // namespace PlayerPrefsConstant

constexpr std::string_view KEY_LIFETIME_PURCHASED_IAP = "key_lifetime_purchased_iap";
constexpr std::string_view KEY_LIFETIME_WATCHED_VIDEO = "key_lifetime_watched_video";
constexpr std::string_view KEY_LIFETIME_APP_LAUNCH = "key_lifetime_app_launch";
constexpr std::string_view KEY_LIFETIME_WATCH_VIDEO_HIGH = "key_lifetime_watch_video_high";
// The placeholder takes the dollar price, so there is one mark for each price and not for each
// product.
constexpr std::string_view KEY_LIFETIME_IAP_INFO = "key_lifetime_buy_iap_{0}";

constexpr int UserGroupCount = 4;
constexpr int BehaviorGroupCount = 100;
constexpr int AdSDKEventsPerBatch = 6;
constexpr int BehaviorEventsPerBatch = 6;
constexpr int MonetizationEventsPerBatch = 2;
/// The counts of launches, and of videos, that the attribution SDK hears of.
constexpr std::array MilestoneCounts{30, 50, 100, 200, 300, 500};
/// The count of videos that the social SDK hears of.
constexpr int SocialVideoCount = 50;

bool Contains(const auto& range, const auto& value) {
    return std::ranges::find(range, value) != std::end(range);
}

/// Adds one to the stored count and answers it.
int CountUp(std::string_view key) {
    // Capping before the addition keeps it from overflowing: a stored 29 gives 30, while the
    // largest int stays where it is.
    const int count = std::min(Prefs::GetValue(key, 0), std::numeric_limits<int>::max() - 1) + 1;
    Prefs::SetValue(key, count);
    return count;
}

/// True only the first time that an install asks.
bool IsFirstTime(std::string_view key) {
    // The key's presence is the mark; the value stored under it is not looked at.
    if (Prefs::HasKey(key)) return false;
    Prefs::SetValue(key, 1);
    return true;
}

// Without a user id there is no user record to update, so the handlers below do nothing until one
// is cached.
bool IsKnownToBackend() {
    return !VoskUserInfoCache::Instance().UserId().empty();
}

void OnUserCategoryChanged(bool channelConfirm) {
    // The event is raised with every delivery, so the flag has to be tested here; it says whether
    // the category is new.
    if (!channelConfirm || !IsKnownToBackend()) return;
    // The backend answers with the updated user, which replaces the cached one.
    const auto reload = [](const auto& output) { VoskUserInfoCache::Instance().ReloadUser(output.user); };
    Client::UpdateCurrentUserCategroy(MonetizationAppsFlyerManager::Instance().UserCategory(), reload, nullptr);
}

void OnConversionDataChanged(bool changed) {
    if (!changed || !IsKnownToBackend()) return;
    // Passes on the text as the SDK delivered it, including members that the parsed record leaves
    // out.
    Client::PostAppsflyerInfo(MonetizationAppsFlyerManager::Instance().AppsflyerConversationData(), nullptr, nullptr);
}

}  // namespace

KorbEventSystem::KorbEventAdPlatformEnum TrackHelper::ParsePlatformName(std::string_view name) {
    using enum KorbEventSystem::KorbEventAdPlatformEnum;
    // Names must match exactly, so a different spelling or letter case ends at `count`.
    for (const auto platform : {fb_an, admob, vungle, applovin, unity, chartboost, fyber, ironsource}) {
        if (NameOf(platform) == name) return platform;
    }
    return count;
}

void TrackService::Setup() {
    // Zero stands for no stored time. The time is written once and then read back on later runs,
    // so it stays that of the first start.
    _initTime = Prefs::GetValue(PlayerPrefsConstant::FirstLaunchTime, std::int64_t{0});
    if (_initTime == 0) {
        _initTime = Velmora::TimeUtils::GetTimestamp();
        Prefs::SetValue(PlayerPrefsConstant::FirstLaunchTime, _initTime);
    }
    // The groups come first because the analytics SDK and the event tracker are both started with
    // the local user group.
    GroupUser();
    InitUmengTrack();
    InitAppsflyer();
    InitKorbEventTrack();
    // Set last, so that events are let through only when all the receivers have been started.
    _isSetUp = true;
}

// Draws each group only if none is stored, so an install stays in its groups across runs. The two
// draws are independent, and the fields are read back from the preferences whether or not a draw
// took place.
void TrackService::GroupUser() {
    auto& random = Use<Platform::Random>();
    if (!Prefs::HasKey(PlayerPrefsConstant::LocalUserGroup)) {
        // The upper bound is exclusive, hence the plus one: the draw gives 1 to 4, so "group_1" to
        // "group_4".
        const std::string group = fmt::format("group_{}", random.Range(1, UserGroupCount + 1));
        Prefs::SetValue(PlayerPrefsConstant::LocalUserGroup, group);
        VoskDeviceInfo::VoskDeviceCommonInfoFetcher::SetUmengChannelString(group);
    }
    if (!Prefs::HasKey(PlayerPrefsConstant::KorbBehaviorEventGroup)) {
        // The exclusive bound gives 0 to 99 here, which TrackBehaviorEvent compares with a
        // percentage-like weight.
        Prefs::SetValue(PlayerPrefsConstant::KorbBehaviorEventGroup, random.Range(0, BehaviorGroupCount));
    }
    _localUserGroup = Prefs::GetValue(PlayerPrefsConstant::LocalUserGroup, "");
    _korbBehaviorEventGroup = Prefs::GetValue(PlayerPrefsConstant::KorbBehaviorEventGroup, 0);
}

void TrackService::InitUmengTrack() {
    Use<Analytics>().Start(Use<Platform::Settings>().Text("analytics.app_key"), _localUserGroup);
    Use<Analytics>().SetLogEnabled(DebugManager::Instance().IsDebug());
}

void TrackService::InitAppsflyer() {
    auto& attribution = MonetizationAppsFlyerManager::Instance();
    // Both handlers are subscribed before Init starts the SDK, so that even its first answer
    // reaches them.
    attribution.UserCategoryChanged.Subscribe(*this, OnUserCategoryChanged);
    attribution.UserAppsFlyerConversationDataChanged.Subscribe(*this, OnConversionDataChanged);
    attribution.Init(Use<Platform::Settings>().Text("attribution.developer_key"));
}

void TrackService::InitKorbEventTrack() {
    KorbEventTracker& tracker = KorbEventTracker::Instance();
    tracker.InitKorbEvent(Velmora::AppConfig::AppName, _localUserGroup);
    // A returning player's id is already in the cache. For a new one it comes later through
    // ConfigUserId.
    if (IsKnownToBackend()) tracker.ConfigUserId(VoskUserInfoCache::Instance().UserId());
    tracker.ConfigADSDKEventsSendingInterval(AdSDKEventsPerBatch);
    tracker.ConfigBehaviorEventsSendingInterval(BehaviorEventsPerBatch);
    tracker.ConfigMonetizationEventsSendingInterval(MonetizationEventsPerBatch);
}

void TrackService::ConfigUserId(std::string_view userId) {
    // An id given before Setup is not kept, but InitKorbEventTrack takes the cached one when it
    // runs.
    if (_isSetUp) KorbEventTracker::Instance().ConfigUserId(userId);
}

void TrackService::ConfigHighVideoPlacementIds(std::vector<std::string> placementIds) {
    // Replaces the whole list, and does not depend on Setup.
    _highVideoPlacementIds = std::move(placementIds);
}

void TrackService::SetUserType(std::string_view code) {
    if (code == "m") _userType = "money_user";
    if (code == "g") _userType = "good_user";
    if (code == "l") _userType = "lady_user";
}

void TrackService::LogEvent(std::string_view eventName, std::string_view eventKey, std::string_view eventValue) {
    if (_isSetUp) Use<Analytics>().Event(std::string(eventName), {{std::string(eventKey), std::string(eventValue)}});
}

void TrackService::StartLevel(const std::string& levelName) {
    if (_isSetUp) Use<Analytics>().StartLevel(levelName);
}

void TrackService::FinishLevel(const std::string& levelName) {
    if (_isSetUp) Use<Analytics>().FinishLevel(levelName);
}

void TrackService::LogAppLaunch() {
    const int launches = CountUp(KEY_LIFETIME_APP_LAUNCH);
    // The count rises by one at a time, so each milestone is met once: the 30th launch sends
    // "launch_30", and the 31st sends nothing.
    if (Contains(MilestoneCounts, launches)) LogAppsflyerEvent(fmt::format("launch_{}", launches));
}

void TrackService::LogVideoImp(std::string_view placementId) {
    // The placement is tested first, so that an ordinary video does not use up the once-only mark.
    if (Contains(_highVideoPlacementIds, placementId) && IsFirstTime(KEY_LIFETIME_WATCH_VIDEO_HIGH)) {
        LogAppsflyerEvent("watch_video_high");
        LogSocialEvent("fb_mobile_content_view", "watch_video_high");
    }
    const int videos = CountUp(KEY_LIFETIME_WATCHED_VIDEO);
    const std::string milestone = fmt::format("watch_video_{}", videos);
    if (Contains(MilestoneCounts, videos)) LogAppsflyerEvent(milestone);
    // 50 is also among the milestones, so the 50th video sends "watch_video_50" to the attribution
    // SDK and, as a description, to the social SDK.
    if (videos == SocialVideoCount) LogSocialEvent("fb_mobile_achievement_unlocked", milestone);
}

// Sends the receipt's signature and purchase token to the backend and leaves all reporting to the
// callback, so nothing is counted as bought when this returns.
void TrackService::LogIapPurchase(const Platform::Product& purchasedProduct, double usdPrice,
                                  std::function<void()> vaildCallback) {
    if (!_isSetUp) return;
    const auto receipt = KorbEventSystem::KorbMonetizationIAPReceipt::Parse(purchasedProduct.receipt);
    const VoskClient::VoskIAPProductInfo purchase{
        .productId = purchasedProduct.id,
        .transactionId = purchasedProduct.transactionID,
        .price = purchasedProduct.localizedPriceString,
        .base64Receipt = receipt.GetSignature(),
        .packageName = Velmora::AppConfig::AppId(),
        .purchaseToken = receipt.GetPurchaseToken(),
    };
    // The product and the callback are captured by copy, because the answer can come after the
    // caller's references have ended.
    const auto accepted = [this, purchasedProduct, usdPrice, vaildCallback](const auto& /*output*/) {
        // In debug mode with event logging off, neither the report nor `vaildCallback` runs, even
        // for an accepted purchase.
        if (DebugManager::Instance().IsDebug() && !DebugManager::Instance().IsLogEvent()) return;
        ReportPurchase(purchasedProduct, usdPrice);
        if (vaildCallback) vaildCallback();
    };
    Client::CommitIAPPurchase(purchase, DebugManager::Instance().IsDebug(), Engine::WhileAlive(*this, accepted),
                              nullptr, /*checkOnly=*/true);
}

// Runs for accepted purchases only. The tracker, the social SDK and analytics hear of each one,
// while the attribution SDK hears of an install's first purchase and of its first at each price.
void TrackService::ReportPurchase(const Platform::Product& product, double usdPrice) {
    KorbEventTracker::Instance().TrackIAPEvent(KorbEventSystem::KorbMonetizationEventEnum::iap, product.id,
                                               product.localizedTitle, product.localizedPrice, product.isoCurrencyCode,
                                               /*receipt=*/"");
    if (IsFirstTime(KEY_LIFETIME_PURCHASED_IAP)) LogAppsflyerEvent("iap_user");
    // A first purchase at 4.99 sends "buy_iap_4.99". Another at 4.99 sends nothing here, even for
    // a different product, but one at 9.99 does.
    if (IsFirstTime(fmt::format(KEY_LIFETIME_IAP_INFO, usdPrice)))
        LogAppsflyerEvent(fmt::format("buy_iap_{}", usdPrice));
    // The social SDK takes the local price with its currency code, whereas analytics below takes
    // the dollar price.
    LogFacebookParchase(product.id, static_cast<float>(product.localizedPrice), product.isoCurrencyCode);
    Use<Analytics>().Pay(usdPrice, Analytics::PaySource::AppStore, product.id, 1, usdPrice);
}

void TrackService::TrackBehaviorEvent(const KorbEventSystem::KorbBehaviorEventModel& model) {
    if (!_isSetUp) return;
    const int weight = VoskClient::VoskConfigCache::Instance().RemoteConfig().misc_config.korb_behavior_weight;
    // The weight works as a percentage of installs: 25 lets groups 0 to 24 through, 0 lets none
    // through and 100 lets all through. As the group is fixed, the same installs keep reporting
    // while the weight stays the same.
    if (_korbBehaviorEventGroup < weight) KorbEventTracker::Instance().TrackBehaviorEvent(model);
}

void TrackService::LogAppsflyerEvent(const std::string& eventName) {
    if (_isSetUp) MonetizationAppsFlyerManager::Instance().Track(eventName, {});
}

void TrackService::LogFacebookParchase(const std::string& contentId, float price, const std::string& currency) {
    // Needs no test of `_isSetUp`, since LogIapPurchase has made it before a purchase gets this
    // far.
    if (Use<Social>().IsInitialized()) Use<Social>().LogPurchase(price, currency, {{"fb_content_id", contentId}});
}

void TrackService::LogSocialEvent(const std::string& eventName, const std::string& description) {
    // The social SDK is not started by Setup, so its own state has to be asked as well.
    if (_isSetUp && Use<Social>().IsInitialized())
        Use<Social>().LogAppEvent(eventName, {{"fb_description", description}});
}

}  // namespace Trellow::Service::Tracker
