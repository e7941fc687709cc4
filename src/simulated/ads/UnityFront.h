/*
 * Declares an ad SDK whose full-screen ads are found by placement id and whose banner is a single
 * slot held as a member. Callers subscribe to content events, initialize, and then wait for a
 * placement to be ready, as there is no call to load one. The banner is the exception: it is
 * loaded, shown and destroyed on request.
 */
#pragma once

#include "platform/sdk/ads/UnitySdk.h"
#include "simulated/ads/AdSimulation.h"

namespace Simulated {

/// The simulation as the `unity` SDK. It keeps the two placements of its account filled, unasked.
class UnityFront : public Platform::UnitySdk {
public:
    explicit UnityFront(AdSimulation& simulation) : _simulation(simulation) {}

    static constexpr char VideoPlacement[] = "sample-unity-video";
    static constexpr char InterstitialPlacement[] = "sample-unity-interstitial";
    static constexpr std::chrono::seconds RetryAfterNoFill{30};

    bool IsSupported() const override { return true; }
    // Replaces the earlier events. Fetch reads them when a load ends, so they should be in place
    // before Initialize has its effect.
    void Subscribe(ContentEvents events) override { _events = std::move(events); }
    void SetMetaData(const std::string& /*category*/, const std::string& /*key*/,
                     const std::string& /*value*/) override {}
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsInitialized() const override { return _isInitialized; }
    bool IsReady(const std::string& placementId) const override;
    bool Show(const std::string& placementId, std::function<void()> started,
              std::function<void(ShowResult)> finished) override;
    // Tells of the placement last given to LoadBanner.
    bool IsBannerLoaded() const override { return _simulation.IsLoaded(_banner); }
    void LoadBanner(const std::string& placementId, std::function<void()> loaded,
                    std::function<void(std::string)> failed) override;
    void ShowBanner(const std::string& placementId, std::function<void()> shown, std::function<void()> hidden) override;
    void DestroyBanner() override { _simulation.Discard(_banner); }

private:
    void Fetch(const std::string& placementId);

    AdSimulation& _simulation;
    ContentEvents _events;
    // Set by the delayed step of Initialize, and never cleared.
    bool _isInitialized = false;
    // LoadBanner fills in the id; the network and the kind stay fixed.
    AdSlot _banner{AdNetwork::Unity, Platform::AdKind::Banner, ""};
};

}  // namespace Simulated
