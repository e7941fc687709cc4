/*
 * Declares an ad SDK that keeps a set of callbacks for each kind of ad and leaves the ads
 * themselves to a shared simulation. Consent, pause, validation and initialization have no effect
 * here, so loading does not depend on them.
 */
#pragma once

#include "platform/sdk/ads/IronSourceSdk.h"
#include "simulated/ads/AdSimulation.h"

namespace Simulated {

/// The simulation as the `ironsource` SDK, which announces a reward just after the close.
class IronSourceFront : public Platform::IronSourceSdk {
public:
    explicit IronSourceFront(AdSimulation& simulation) : _simulation(simulation) {}

    void InitializeDemandOnly(const std::string& /*appKey*/, Platform::AdKind /*kind*/) override {}
    void SetConsent(bool /*consent*/) override {}
    void SetEventReceiver(const std::string& /*objectName*/) override {}
    void ValidateIntegration() override {}
    // Replaces the whole set for that kind and leaves the sets of the other kinds as they are.
    void Subscribe(Platform::AdKind kind, Events events) override { _events[kind] = std::move(events); }
    void OnApplicationPause(bool /*paused*/) override {}
    void Load(Platform::AdKind kind, const std::string& id) override;
    bool IsReady(Platform::AdKind kind, const std::string& id) const override;
    void Show(Platform::AdKind kind, const std::string& id) override;

private:
    void Report(Platform::AdKind kind, const std::string& id, AdEvent event);

    // Not owned. It must outlive this object.
    AdSimulation& _simulation;
    std::map<Platform::AdKind, Events> _events;
};

}  // namespace Simulated
