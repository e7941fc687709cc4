/*
 * Passes loads and shows to the ad simulation and turns what comes back into the callbacks
 * subscribed for that kind of ad. Load and Show each bind the kind and the id into a listener,
 * because the event itself carries neither. Every callback leaves Report through
 * CallFromSdkThread.
 */
#include "simulated/ads/IronSourceFront.h"

namespace Simulated {

using Platform::AdKind;

void IronSourceFront::Load(AdKind kind, const std::string& id) {
    _simulation.Load({AdNetwork::IronSource, kind, id}, std::bind_front(&IronSourceFront::Report, this, kind, id));
}

bool IronSourceFront::IsReady(AdKind kind, const std::string& id) const {
    return _simulation.IsLoaded({AdNetwork::IronSource, kind, id});
}

void IronSourceFront::Show(AdKind kind, const std::string& id) {
    _simulation.Show({AdNetwork::IronSource, kind, id}, std::bind_front(&IronSourceFront::Report, this, kind, id));
}

void IronSourceFront::Report(AdKind kind, const std::string& id, AdEvent event) {
    // The lookup adds a default entry for a kind that nobody subscribed.
    const Events& events = _events[kind];
    switch (event) {
        case AdEvent::Loaded:
            return _simulation.CallFromSdkThread(events.loaded, id);
        case AdEvent::NoFill:
            return _simulation.CallFromSdkThread(events.loadFailed, id, "no fill");
        case AdEvent::Started:
            return _simulation.CallFromSdkThread(events.opened, id);
        case AdEvent::Clicked:
            return _simulation.CallFromSdkThread(events.clicked, id);
        case AdEvent::ShowFailed:
            return _simulation.CallFromSdkThread(events.showFailed, id, "the ad could not be shown");
        case AdEvent::ClosedEarly:
            return _simulation.CallFromSdkThread(events.closed, id);
        case AdEvent::Completed:
            _simulation.CallFromSdkThread(events.closed, id);
            // The close is handed over first and the reward second. A completed interstitial
            // yields only the close.
            if (kind == AdKind::Video) _simulation.CallFromSdkThread(events.rewarded, id);
    }
}

}  // namespace Simulated
