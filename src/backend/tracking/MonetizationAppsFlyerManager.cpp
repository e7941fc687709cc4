/*
 * Receives the attribution SDK's conversion data as text, parses it into a record and tells
 * subscribers what changed. The raw text is saved as well as kept in memory, and the constructor
 * rebuilds the record from it, so the last known category is there before the SDK answers. Init
 * starts the SDK, whose answers then run through didReceiveConversionData.
 */
#include "backend/tracking/MonetizationAppsFlyerManager.h"

#include <nlohmann/json.hpp>

#include "backend/device/VoskDeviceCommonInfoFetcher.h"
#include "backend/events/KorbEventTracker.h"
#include "backend/tracking/LocalizationHelper.h"
#include "engine/fields/Json.h"
#include "platform/AppInfo.h"
#include "platform/Log.h"
#include "platform/sdk/Attribution.h"

namespace MonetizationAppsFlyer {
namespace {

namespace LocalizationHelper = KorbEventSystem::Utils::LocalizationHelper;
using Platform::Attribution;
using Platform::Use;

constexpr std::string_view kLocalAppsflyerDeviceId = "key_unity_apps_flyer_local_device_id";
constexpr std::string_view kConversionData = "unity_apps_flyer_conversion_data";

AppsFlyerConversionInfo BuildConversionInfo(std::string_view text) {
    AppsFlyerConversionInfo info;
    const auto data = Engine::ParseJsonObject(text);
    // Text that is not a JSON object leaves the struct's defaults: category "Organic" and a first
    // launch.
    if (!data) return info;

    const auto take = [&data](std::string_view name, std::string& field) {
        const auto member = data->find(name);
        // A missing or null member leaves the field as it was.
        if (member == data->end() || member->is_null()) return;
        // A JSON true becomes the text "true", which is what IsFirstLaunch compares with.
        field = member->is_string() ? member->get<std::string>() : Engine::PrintJson(*member);
    };
    // Once there is data, silence about the first launch means no, unlike the struct's default.
    info.IsFirstLaunch = "false";
    take("af_status", info.UserCategory);
    take("af_channel", info.AFChannel);
    take("campaign_id", info.CampaignID);
    take("media_source", info.MediaSource);
    take("af_siteid", info.AFSiteId);
    take("campaign", info.Campaign);
    take("is_first_launch", info.IsFirstLaunch);
    return info;
}

}  // namespace

// The raw text must stay declared before the record in the class, because members are initialized
// in that order and the record is parsed from the text.
MonetizationAppsFlyerManager::MonetizationAppsFlyerManager()
    : _appsflyerConversationData(LocalizationHelper::Get(kConversionData, "")),
      _conversionInfo(BuildConversionInfo(_appsflyerConversationData)),
      _appsflyerDeviceId(LocalizationHelper::Get(kLocalAppsflyerDeviceId, "")) {
    // An empty stored id counts as none, so the SDK is asked again on the next launch.
    if (!_appsflyerDeviceId.empty()) return;
    _appsflyerDeviceId = Use<Attribution>().DeviceId();
    LocalizationHelper::Save(kLocalAppsflyerDeviceId, _appsflyerDeviceId);
}

void MonetizationAppsFlyerManager::Init(const std::string& appsflyerKey) {
    Attribution& sdk = Use<Attribution>();
    Platform::Log::Info("the device id before appsflyer init is {}", sdk.DeviceId());
    const Attribution::Options options{
        .debug = Use<Platform::AppInfo>().isDevelopmentBuild,
        .developerKey = appsflyerKey,
        .customerUserId = KorbEventSystem::KorbEventTracker::GetCustomUserId(),
        .collectImei = false,
        .appId = Use<Platform::AppInfo>().identifier,
        .androidId = VoskDeviceInfo::VoskDeviceCommonInfoFetcher::OriginalDeviceId(),
    };
    sdk.Start(options, Engine::WhileAlive(*this, [this](const std::string& data) { didReceiveConversionData(data); }));
}

void MonetizationAppsFlyerManager::didReceiveConversionData(const std::string& conversionData) {
    const AppsFlyerConversionInfo before = std::exchange(_conversionInfo, BuildConversionInfo(conversionData));
    _appsflyerConversationData = conversionData;
    LocalizationHelper::Save(kConversionData, conversionData);

    // The new data is in place and saved before the events are raised, so a handler that reads the
    // manager sees the new values; `before` serves only this comparison.
    const bool categoryChanged = UserCategory() != before.UserCategory;
    const bool channelChanged = AFChannel() != before.AFChannel;
    UserCategoryChanged.Raise(categoryChanged);
    UserAppsFlyerConversationDataChanged.Raise(categoryChanged || channelChanged || IsFirstLaunch());
}

void MonetizationAppsFlyerManager::Track(const std::string& eventName,
                                         const std::map<std::string, std::string>& eventValues) {
    Use<Attribution>().Event(eventName, eventValues);
}

}  // namespace MonetizationAppsFlyer
