#pragma once

#include <string>
#include <vector>

#include "ads/AdsMediationService.h"
#include "ads/mediation/VoskMonetizationAdsManager.h"
#include "simulated/ads/AdSimulation.h"
#include "support/game/GameCodeTest.h"

namespace Testing {

/// The real mediation and adapters over the simulated networks.
class AdsTest : public GameCodeTest {
protected:
    using Texts = std::vector<std::string>;
    using Load = Simulated::AdSimulation::LoadOutcome;
    using Show = Simulated::AdSimulation::ShowOutcome;
    using Network = Simulated::AdNetwork;

    /// A configuration of these "platform#id#cap", with `sdkSettings` (JSON members) for each network that they name.
    static std::string ConfigOf(const Texts& placements, const std::string& sdkSettings = "");
    static VoskUnityAdsHelper::MediationModel ModelOf(const Texts& placements, const std::string& sdkSettings = "");

    /// Starts videos as the game does, and waits for the first loads.
    void Start(const Texts& placements, const std::string& sdkSettings = "");
    void WaitForLoads() { Wait(1.0); }

    /// Asks for a video whose listener writes to `heard`: "start <id>", then "paid <id>" or "unpaid <id>".
    void ShowVideo(const std::string& place = "Test");
    /// Shows one, lets it end and waits for the next loads. Answers what its listener heard.
    Texts Watch();
    /// The ids that the networks were asked for since the last call, the self-loading `unity` included.
    Texts NewRequests();
    /// Sends a click to the object at that path.
    void Click(std::string_view path);

    static Velmora::AdsMediationService& Ads() { return Velmora::AdsMediationService::Instance(); }
    static VoskUnityAdsHelper::VoskMonetizationAdsManager& Manager() {
        return VoskUnityAdsHelper::VoskMonetizationAdsManager::Instance();
    }
    static Simulated::AdSimulation& Simulation() { return Platform::Use<Simulated::AdSimulation>(); }

    Texts heard;

private:
    size_t _seenRequests = 0;
};

}  // namespace Testing
