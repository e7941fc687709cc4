/*
 * Translates between the simulation's slots and events and the callbacks of the AdMob interface.
 * Each ad object holds a slot and a listener, hands both to the simulation on Load and Show, and
 * gets its answers through Report, which queues the matching callbacks for the SDK thread.
 */
#include "simulated/ads/AdmobFront.h"

namespace Simulated {
namespace {

using Platform::AdmobSdk;

void Report(AdSimulation& simulation, const AdmobSdk::Events& events, AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            return simulation.CallFromSdkThread(events.loaded);
        case AdEvent::NoFill:
            return simulation.CallFromSdkThread(events.failedToLoad, "no fill");
        case AdEvent::Started:
            return simulation.CallFromSdkThread(events.opening);
        case AdEvent::Clicked:
            return simulation.CallFromSdkThread(events.leavingApplication);
        case AdEvent::Completed:
            // The reward is queued before the close, and both are called in that order.
            simulation.CallFromSdkThread(events.rewarded);
            [[fallthrough]];
        case AdEvent::ShowFailed:
        case AdEvent::ClosedEarly:
            return simulation.CallFromSdkThread(events.closed);
    }
}

class SampleAd : public AdmobSdk::Ad {
public:
    SampleAd(AdSimulation& simulation, Platform::AdKind kind, AdmobSdk::Events events)
        : _simulation(simulation),
          _slot{AdNetwork::Admob, kind, ""},
          _listener(std::bind_front(Report, std::ref(simulation), std::move(events))) {}
    ~SampleAd() override { _simulation.Discard(_slot); }

    void Load(const std::string& unitId, const AdmobSdk::Request& /*request*/) override {
        // IsLoaded, Show and the destructor all use this id, so they act on the unit that was
        // loaded last.
        _slot.id = unitId;
        _simulation.Load(_slot, _listener);
    }
    bool IsLoaded() const override { return _simulation.IsLoaded(_slot); }
    void Show() override { _simulation.Show(_slot, _listener); }

private:
    AdSimulation& _simulation;
    AdSlot _slot;
    AdSimulation::Listener _listener;
};

}  // namespace

std::unique_ptr<AdmobSdk::Ad> AdmobFront::CreateAd(Platform::AdKind kind, Events events) {
    return std::make_unique<SampleAd>(_simulation, kind, std::move(events));
}

}  // namespace Simulated
