/*
 * Plays the Vungle SDK on top of the ad simulation. Load and Play bind the placement id to Report,
 * which turns the simulation's events into the subscribed ones and sends them through
 * CallFromSdkThread. A click is only remembered during a play and told with its end.
 */
#include "simulated/ads/VungleFront.h"

namespace Simulated {
namespace {

AdSlot SlotOf(const std::string& placementId) {
    // The search is case-sensitive: "my-interstitial-1" is an interstitial, but "My-Interstitial"
    // counts as a video.
    const bool isVideo = placementId.find("interstitial") == std::string::npos;
    return {AdNetwork::Vungle, isVideo ? Platform::AdKind::Video : Platform::AdKind::Interstitial, placementId};
}

}  // namespace

void VungleFront::Initialize(const std::string& /*appId*/) {
    _simulation.After(AdSimulation::LoadTime, [this] { _simulation.CallFromSdkThread(_events.initialized); });
}

void VungleFront::Load(const std::string& placementId) {
    _simulation.Load(SlotOf(placementId), std::bind_front(&VungleFront::Report, this, placementId));
}

bool VungleFront::IsAvailable(const std::string& placementId) const {
    return _simulation.IsLoaded(SlotOf(placementId));
}

void VungleFront::Play(const std::string& placementId) {
    // Cleared before the show, or a click on the previous ad would be told with this one. The one
    // flag serves all placements.
    _wasClicked = false;
    _simulation.Show(SlotOf(placementId), std::bind_front(&VungleFront::Report, this, placementId));
}

void VungleFront::Report(const std::string& placementId, AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
        case AdEvent::NoFill:
            return _simulation.CallFromSdkThread(_events.playableChanged, placementId, event == AdEvent::Loaded);
        case AdEvent::Started:
            return _simulation.CallFromSdkThread(_events.started, placementId);
        case AdEvent::Clicked:
            _wasClicked = true;
            return;
        case AdEvent::ShowFailed:
        case AdEvent::ClosedEarly:
        case AdEvent::Completed:
            // All three endings arrive here, and only Completed sets the first member of the
            // result.
            return _simulation.CallFromSdkThread(_events.finished, placementId,
                                                 Result{event == AdEvent::Completed, _wasClicked});
    }
}

}  // namespace Simulated
