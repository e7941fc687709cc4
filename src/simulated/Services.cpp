#include "simulated/Services.h"

#include "simulated/ads/SimulatedNetworks.h"
#include "simulated/backend/LocalBackend.h"
#include "simulated/sdk/LocalDevice.h"
#include "simulated/sdk/LocalReporting.h"
#include "simulated/sdk/SdkJournal.h"
#include "simulated/store/SandboxStore.h"

namespace Simulated {

using Platform::Provided;

// Members are made from top to bottom and destroyed in reverse, so the backend is there before the
// others and goes last.
struct Services::StandIns {
    std::unique_ptr<LocalBackend> backend = LocalBackend::StartIfNeeded();
    Provided<SdkJournal> journal;
    Provided<Platform::Device, LocalDevice> device;
    Provided<Platform::Analytics, LocalAnalytics> analytics;
    Provided<Platform::Attribution, LocalAttribution> attribution;
    Provided<Platform::Social, LocalSocial> social;
    Provided<Platform::CrashReporter, LocalCrashReporter> crashReporter;
    SimulatedNetworks ads;
    Provided<SandboxStore> sandbox;
    // Offers the same sandbox object as the platform's store, so it must come after it.
    Platform::Provider<Platform::Store> store{sandbox};
};

Services::Services() : _standIns(std::make_unique<StandIns>()) {}

Services::~Services() = default;

void Services::Update() {
    _standIns->device.Update();
    _standIns->attribution.Update();
    _standIns->ads.simulation.Update();
    _standIns->sandbox.Update();
}

// With the call in Update, this gives the device two updates per frame.
void Services::UpdateAfterFrame() {
    _standIns->device.Update();
}

}  // namespace Simulated
