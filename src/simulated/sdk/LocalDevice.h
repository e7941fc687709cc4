#pragma once

#include <vector>

#include "platform/sdk/Device.h"

namespace Simulated {

/// A phone that tells nothing about the machine it runs on but the time zone. It is also a service under its own name.
class LocalDevice : public Platform::Device {
public:
    enum class AdvertisingIdService { Answers, Silent, Missing };

    Platform::NetworkReachability network = Platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    AdvertisingIdService advertisingIdService = AdvertisingIdService::Answers;

    std::string CountryCode() const override { return "US"; }
    int TimeZone() const override;
    std::string DeviceId() const override;
    std::string DeviceModel() const override { return "Desktop"; }
    std::string OSTypeVersion() const override { return "Linux"; }
    std::string Carrier() const override { return {}; }
    std::string DeviceSavedUserName() const override { return DeviceId(); }
    std::string CheckForVPNConnectivity() const override { return "false"; }
    std::string CurrentNetworkMCCInfo() const override { return {}; }
    Platform::NetworkReachability Reachability() const override { return network; }
    bool RequestAdvertisingId(std::function<void(const std::string&)> answer) override;

    /// Gives the answers that are due.
    void Update();

private:
    std::vector<std::function<void(const std::string&)>> _waiting;
    Platform::Provider<LocalDevice> _provider{*this};
};

}  // namespace Simulated
