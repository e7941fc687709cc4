#include "backend/device/VoskDeviceCommonInfoFetcher.h"

#include "engine/core/Singleton.h"
#include "engine/routines/RoutineRunner.h"
#include "foundation/time/TimeUtils.h"
#include "platform/Cipher.h"
#include "platform/Log.h"
#include "platform/storage/Preferences.h"

namespace VoskDeviceInfo::VoskDeviceCommonInfoFetcher {
namespace {

namespace Log = ::Platform::Log;
using ::Platform::Device;
using ::Platform::Preferences;
using ::Platform::TimeSpan;
using ::Platform::Use;

constexpr std::string_view CustomGroupKey = "Umeng_first_launch_time1";
constexpr int CustomGroupCount = 4;

/// The advertising id of this run, and the fetches that wait for it.
class AdvertisingId : public Engine::Tracked, public Engine::Singleton<AdvertisingId> {
public:
    const std::string& Value() const { return _value; }

    void Fetch(VoskDeviceFetchResult handler, std::optional<TimeSpan> patience) {
        Log::Info("VoskDeviceInfo will start fetch device id");
        const auto waiting = std::make_shared<VoskDeviceFetchResult>(std::move(handler));
        const auto receive = Engine::WhileAlive(*this, [this, waiting](const std::string& id) {
            Log::Info("VoskDeviceInfo did fetch device id {}", id);
            _value = id;
            ReportOnce(*waiting, true);
        });
        if (!Use<Device>().RequestAdvertisingId(receive)) return ReportOnce(*waiting, false);
        if (patience) _routines.Start(GiveUpAfter(*patience, waiting));
    }

private:
    static void ReportOnce(VoskDeviceFetchResult& waiting, bool success) {
        if (const VoskDeviceFetchResult handler = std::exchange(waiting, nullptr)) handler(success);
    }

    static Engine::Routine GiveUpAfter(TimeSpan patience, std::shared_ptr<VoskDeviceFetchResult> waiting) {
        co_await Engine::RealSeconds(Velmora::TimeUtils::TotalSeconds(patience));
        ReportOnce(*waiting, false);
    }

    std::string _value;
    Engine::RoutineRunner _routines;
};

/// Every character of a UTF-8 text that is not ASCII becomes one "?".
std::string ToAscii(std::string_view text) {
    constexpr unsigned char FirstContinuationByte = 0x80;
    constexpr unsigned char FirstLeadByte = 0xC0;
    std::string ascii;
    for (const unsigned char byte : text) {
        if (byte < FirstContinuationByte) ascii += static_cast<char>(byte);
        if (byte >= FirstLeadByte) ascii += '?';
    }
    return ascii;
}

std::string GroupOfDevice(std::string_view deviceId) {
    constexpr size_t DigitsUsed = 3;
    const std::string digest = ::Platform::Cipher::Md5Hex(ToAscii(deviceId));
    const int number = std::stoi(digest.substr(digest.size() - DigitsUsed), nullptr, 16);
    return fmt::format("group_{}", number % CustomGroupCount + 1);
}

}  // namespace

void StartFetch(VoskDeviceFetchResult resultHanlder, std::optional<TimeSpan> patience) {
    AdvertisingId::Instance().Fetch(std::move(resultHanlder), patience);
}

std::string CountryCode() {
    return Use<Device>().CountryCode();
}

int TimeZone() {
    return Use<Device>().TimeZone();
}

std::string DeviceId() {
    return Use<Device>().DeviceId();
}

std::string AdvertiseId() {
    return AdvertisingId::Instance().Value();
}

std::string OriginalDeviceId() {
    return DeviceId();
}

std::string OriginalAdvertiseId() {
    return AdvertiseId();
}

std::string LocalizedModel() {
    return {};
}

std::string DeviceModel() {
    return Use<Device>().DeviceModel();
}

std::string OSTypeVersion() {
    return Use<Device>().OSTypeVersion();
}

bool IsDeviceOutOfControl() {
    return false;
}

std::string Platform() {
    return "Android";
}

std::string NewtworkConfig() {
    return {};
}

std::string Carrier() {
    return Use<Device>().Carrier();
}

std::string DeviceSavedUserName() {
    return Use<Device>().DeviceSavedUserName();
}

std::string LocalLanguageCode() {
    return "CN";
}

std::string IsVPN() {
    return Use<Device>().CheckForVPNConnectivity();
}

std::string MCCMNC() {
    return Use<Device>().CurrentNetworkMCCInfo();
}

std::string UmengChannelString() {
    if (!Use<Preferences>().HasKey(CustomGroupKey)) SetUmengChannelString(GroupOfDevice(DeviceId()));
    return Use<Preferences>().GetString(CustomGroupKey);
}

void SetUmengChannelString(const std::string& group) {
    Use<Preferences>().SetString(CustomGroupKey, group);
    Use<Preferences>().Save();
}

}  // namespace VoskDeviceInfo::VoskDeviceCommonInfoFetcher
