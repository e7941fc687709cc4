#pragma once

#include "platform/sdk/ads/ApplovinSdk.h"
#include "simulated/ads/AdSimulation.h"

namespace Simulated {

/// The simulation as the `applovin` SDK, which tells of a failed video as of one closed early.
class ApplovinFront : public Platform::ApplovinSdk {
public:
    explicit ApplovinFront(AdSimulation& simulation) : _simulation(simulation) {}

    void Initialize(Options options) override { _eventReceiver = std::move(options.eventReceiver); }
    void Load(Platform::AdKind kind, const std::string& zone) override;
    bool IsReady(Platform::AdKind kind, const std::string& zone) const override;
    void Show(Platform::AdKind kind, const std::string& zone) override;
    void ShowBanner(const std::string& zone, float x, float y) override;
    void HideBanner() override;

private:
    void Report(Platform::AdKind kind, AdEvent event);

    AdSimulation& _simulation;
    std::function<void(std::string)> _eventReceiver;
    AdSlot _banner{AdNetwork::Applovin, Platform::AdKind::Banner, ""};
};

}  // namespace Simulated
