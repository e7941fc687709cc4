#pragma once

#include "platform/sdk/ads/AdmobSdk.h"
#include "simulated/ads/AdSimulation.h"

namespace Simulated {

/// The simulation as the `admob` SDK, which has no word for a failed show: such an ad just closes.
class AdmobFront : public Platform::AdmobSdk {
public:
    explicit AdmobFront(AdSimulation& simulation) : _simulation(simulation) {}

    void Initialize(const std::string& /*appId*/) override {}
    std::unique_ptr<Ad> CreateAd(Platform::AdKind kind, Events events) override;

private:
    AdSimulation& _simulation;
};

}  // namespace Simulated
