#pragma once

#include "platform/sdk/ads/VungleSdk.h"
#include "simulated/ads/AdSimulation.h"

namespace Simulated {

/// The simulation as the `vungle` SDK. A placement with "interstitial" in its id is one, and any other is a video. A
/// failed show is told as a finish without a completed view.
class VungleFront : public Platform::VungleSdk {
public:
    explicit VungleFront(AdSimulation& simulation) : _simulation(simulation) {}

    void Subscribe(Events events) override { _events = std::move(events); }
    void UpdateConsentStatus(bool /*accepted*/, const std::string& /*messageVersion*/) override {}
    void Initialize(const std::string& appId) override;
    void OnApplicationPause(bool /*paused*/) override {}
    void Load(const std::string& placementId) override;
    bool IsAvailable(const std::string& placementId) const override;
    void Play(const std::string& placementId) override;

private:
    void Report(const std::string& placementId, AdEvent event);

    AdSimulation& _simulation;
    Events _events;
    bool _wasClicked = false;
};

}  // namespace Simulated
