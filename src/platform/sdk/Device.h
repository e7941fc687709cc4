#pragma once

#include <functional>
#include <string>

#include "platform/Service.h"

namespace Platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// What the phone tells about itself. A service; main thread only.
class Device {
public:
    virtual ~Device() = default;

    /// Two capital letters.
    virtual std::string CountryCode() const = 0;
    /// Whole hours ahead of UTC.
    virtual int TimeZone() const = 0;
    virtual std::string DeviceId() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string OSTypeVersion() const = 0;
    virtual std::string Carrier() const = 0;
    virtual std::string DeviceSavedUserName() const = 0;
    /// "true" or "false".
    virtual std::string CheckForVPNConnectivity() const = 0;
    /// The mobile network's country and network codes; empty without one.
    virtual std::string CurrentNetworkMCCInfo() const = 0;
    virtual NetworkReachability Reachability() const = 0;

    /// The answer comes later, on the main thread, or never. False when the request cannot be made at all.
    virtual bool RequestAdvertisingId(std::function<void(const std::string& id)> answer) = 0;
};

}  // namespace Platform
