#include "backend/client/Client.h"
#include "backend/client/Operations.h"
#include "backend/config/VoskConfigCache.h"
#include "backend/device/VoskDeviceCommonInfoFetcher.h"
#include "backend/network/VoskAPIBaseHelper.h"
#include "backend/tracking/MonetizationAppsFlyerManager.h"
#include "backend/user/VoskUserInfoCache.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace VoskClient::Client {
namespace {

namespace DeviceInfo = VoskDeviceInfo::VoskDeviceCommonInfoFetcher;
using namespace Operations;
using Engine::Fields;

constexpr std::chrono::seconds AdvertisingIdPatience(2);
const std::optional<std::string> NullText;

VoskUser& CurrentUser() {
    return VoskUserInfoCache::Instance().CurrentUser();
}

std::string UserRoute() {
    return "/user/" + UserSegment();
}

std::string NetworkType() {
    using enum Platform::NetworkReachability;
    switch (Platform::Use<Platform::Device>().Reachability()) {
        case ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
        default:
            return "NotReachable";
    }
}

struct LoginInputUserInfo {
    void Describe(Fields& fields) {
        const auto& attribution = MonetizationAppsFlyer::MonetizationAppsFlyerManager::Instance();
        fields.Computed("category", attribution.UserCategory());
        fields.Computed("media_source", attribution.MediaSource());
        fields.Computed("af_channel", attribution.AFChannel());
        fields.Computed("campaign_id", attribution.CampaignID());
        fields.Computed("ut", NullText);
        fields.Computed("custom_group", DeviceInfo::UmengChannelString());
        fields.Computed("name", CurrentUser().name);
        fields.Computed("country_code", DeviceInfo::CountryCode());
        fields.Computed("timezone", DeviceInfo::TimeZone());
    }
};

struct LoginInputDeviceInfo {
    void Describe(Fields& fields) {
        fields.Computed("message_name", NullText);
        fields.Computed("device_id", DeviceInfo::DeviceId());
        fields.Computed("advertise_id", DeviceInfo::AdvertiseId());
        fields.Computed("localizedModel", DeviceInfo::LocalizedModel());
        fields.Computed("device_model", DeviceInfo::DeviceModel());
        fields.Computed("os_TypeVersion", DeviceInfo::OSTypeVersion());
        fields.Computed("needWuPower", DeviceInfo::IsDeviceOutOfControl() ? "YES" : "NO");
        fields.Computed("platform", DeviceInfo::Platform());
    }
};

struct LoginInputCommonInfo {
    void Describe(Fields& fields) {
        fields.Computed("country_code", DeviceInfo::CountryCode());
        fields.Computed("device_id", DeviceInfo::DeviceId());
        fields.Computed("device_model", DeviceInfo::DeviceModel());
        fields.Computed("network_type", NetworkType());
        fields.Computed("network_config", DeviceInfo::NewtworkConfig());
        fields.Computed("carrier", DeviceInfo::Carrier());
        fields.Computed("os_TypeVersion", DeviceInfo::OSTypeVersion());
    }
};

void PostCurrentUser(RequestSuccess<UpdateCurrentUserAPIOutput> onSuccess, RequestFail onFail) {
    const auto body = [](Fields& fields) {
        fields.Computed("action", "update_user");
        fields.Computed("user", CurrentUser());
    };
    Post("UpdateCurrentUserAPIOperation", UserRoute(), body, onSuccess, onFail);
}

}  // namespace

void SetClientName(const std::string& name) {
    const auto& settings = Platform::Use<Platform::Settings>();
    VoskUnityNetwork::VoskAPIBaseHelper::ConfigAPIBaseInfo(
        {settings.Text("backend.development_url"), settings.Text("backend.production_url"), name});
}

void Login(RequestSuccess<LoginAPOutput> onSuccess, RequestFail onFail) {
    const auto signIn = [onSuccess, onFail](bool /*fetched*/) { LoginAfterFetchDeviceInfo(onSuccess, onFail); };
    DeviceInfo::StartFetch(signIn, AdvertisingIdPatience);
}

void LoginAfterFetchDeviceInfo(RequestSuccess<LoginAPOutput> onSuccess, RequestFail onFail) {
    Platform::Log::Info("VoskClient will login");
    const auto body = [](Fields& fields) {
        fields.Computed("action", "sign_in");
        fields.Computed("user", LoginInputUserInfo());
        fields.Computed("device_info", LoginInputDeviceInfo());
        fields.Computed("login_info", LoginInputCommonInfo());
    };
    const auto reloadCaches = [](const LoginAPOutput& output) {
        VoskUserInfoCache::Instance().ReloadUser(output.user);
        VoskConfigCache::Instance().ReloadConfig(output.remote_config);
    };
    Post("LoginAPIOperation", UserRoute(), body, After(reloadCaches, onSuccess), onFail);
}

void SyncTime(RequestSuccess<SyncTimeAPIOutput> onSuccess, RequestFail onFail) {
    Get("SyncTimeAPIOperation", "/kvq/sync_time/" + UserSegment(), onSuccess, onFail);
}

void PostAppsflyerInfo(const std::string& appflyerInfo, RequestSuccess<AppflyerAPOutput> onSuccess,
                       RequestFail onFail) {
    const auto body = [&](Fields& fields) {
        fields.Computed("action", "update_appsflyer_info");
        fields.Computed("appsflyer_info", appflyerInfo);
    };
    Post("AppflyerAPIOperation", UserRoute(), body, onSuccess, onFail);
}

void UpdateCurrentUserCategroy(const std::string& categroy, RequestSuccess<UpdateCurrentUserAPIOutput> onSuccess,
                               RequestFail onFail) {
    CurrentUser().category = categroy;
    PostCurrentUser(onSuccess, onFail);
}

void UpdateCurrentUserInfo(const std::string& user_name, const std::string& email,
                           RequestSuccess<UpdateCurrentUserAPIOutput> onSuccess, RequestFail onFail) {
    CurrentUser().user_name = user_name;
    CurrentUser().email = email;
    PostCurrentUser(onSuccess, onFail);
}

void UpdateCurrentUserCustomGroup(const std::string& group, RequestSuccess<UpdateCurrentUserAPIOutput> onSuccess,
                                  RequestFail onFail) {
    CurrentUser().custom_group = group;
    PostCurrentUser(onSuccess, onFail);
}

void UpdateCurrentUserVIPState(int vipLevel, RequestSuccess<UpdateCurrentUserAPIOutput> onSuccess, RequestFail onFail) {
    CurrentUser().vip_user = vipLevel;
    PostCurrentUser(onSuccess, onFail);
}

}  // namespace VoskClient::Client
