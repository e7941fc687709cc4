/*
 * Turns the events of the shared ad simulation into the callbacks of a single Facebook ad object.
 * An ad made by CreateAd keeps its slot and one listener, and passes both to the simulation for
 * loading as well as for showing, so the events of both phases go through the same switch. The
 * callbacks are called directly, not through CallFromSdkThread as in the IronSource front.
 */
#include "simulated/ads/FacebookFront.h"

namespace Simulated {
namespace {

using Platform::FacebookSdk;

void Report(const FacebookSdk::Callbacks& callbacks, AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            return callbacks.didLoad();
        case AdEvent::NoFill:
            return callbacks.didFailWithError("no fill");
        case AdEvent::ShowFailed:
            return callbacks.didFailWithError("the ad could not be shown");
        case AdEvent::Started:
            return callbacks.willLogImpression();
        case AdEvent::Clicked:
            return callbacks.didClick();
        case AdEvent::Completed:
            // A full view runs complete, then falls through to didClose and activityDestroyed. An
            // early close sends only those last two.
            callbacks.complete();
            [[fallthrough]];
        case AdEvent::ClosedEarly:
            callbacks.didClose();
            return callbacks.activityDestroyed();
    }
}

class SampleAd : public FacebookSdk::Ad {
public:
    SampleAd(AdSimulation& simulation, AdSlot slot, FacebookSdk::Callbacks callbacks)
        : _simulation(simulation), _slot(std::move(slot)), _listener(std::bind_front(Report, std::move(callbacks))) {}
    // Destroying the ad also discards its slot in the simulation, so the owner must keep the
    // object for as long as it wants the ad.
    ~SampleAd() override { _simulation.Discard(_slot); }

    void Load() override { _simulation.Load(_slot, _listener); }
    bool IsValid() const override { return _simulation.IsLoaded(_slot); }
    void Show() override { _simulation.Show(_slot, _listener); }

private:
    AdSimulation& _simulation;
    AdSlot _slot;
    AdSimulation::Listener _listener;
};

}  // namespace

std::unique_ptr<FacebookSdk::Ad> FacebookFront::CreateAd(Platform::AdKind kind, const std::string& placementId,
                                                         const std::string& /*host*/, Callbacks callbacks) {
    return std::make_unique<SampleAd>(_simulation, AdSlot{AdNetwork::Facebook, kind, placementId},
                                      std::move(callbacks));
}

}  // namespace Simulated
