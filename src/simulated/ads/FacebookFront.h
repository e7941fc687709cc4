#pragma once

#include "platform/sdk/ads/FacebookSdk.h"
#include "simulated/ads/AdSimulation.h"

namespace Simulated {

/// The simulation as the `fb_an` SDK, which calls back on the main thread.
class FacebookFront : public Platform::FacebookSdk {
public:
    explicit FacebookFront(AdSimulation& simulation) : _simulation(simulation) {}

    void Initialize() override {}
    void AddTestDevice(const std::string& /*deviceId*/) override {}
    void SetChildDirected(bool /*childDirected*/) override {}
    std::unique_ptr<Ad> CreateAd(Platform::AdKind kind, const std::string& placementId, const std::string& host,
                                 Callbacks callbacks) override;

private:
    AdSimulation& _simulation;
};

}  // namespace Simulated
