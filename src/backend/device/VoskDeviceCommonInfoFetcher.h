#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/sdk/Device.h"
#include "platform/time/Time.h"

/// Describes the device to the backend and to the event collector. Main thread only.
namespace VoskDeviceInfo::VoskDeviceCommonInfoFetcher {

using VoskDeviceFetchResult = std::function<void(bool success)>;

/// Asks for the advertising id. The handler, which may be empty, is called at most once: with true when the id has
/// come, with false at once when it cannot be asked for, or with false when `patience` runs out.
void StartFetch(VoskDeviceFetchResult resultHanlder, std::optional<Platform::TimeSpan> patience = std::nullopt);

std::string CountryCode();
int TimeZone();
std::string DeviceId();
/// Empty until it has been fetched.
std::string AdvertiseId();
std::string OriginalDeviceId();
std::string OriginalAdvertiseId();
std::string LocalizedModel();
std::string DeviceModel();
std::string OSTypeVersion();
bool IsDeviceOutOfControl();
std::string Platform();
std::string NewtworkConfig();
std::string Carrier();
std::string DeviceSavedUserName();
std::string LocalLanguageCode();
std::string IsVPN();
std::string MCCMNC();

/// The install's test group, "group_1" to "group_4". If none was set, one is derived from the device id and kept.
std::string UmengChannelString();
void SetUmengChannelString(const std::string& group);

}  // namespace VoskDeviceInfo::VoskDeviceCommonInfoFetcher
