/*
 * Plays the Unity SDK on top of the ad simulation, loading its two full-screen placements by
 * itself. Initialize starts the first fetches after a delay, and each show that ends fetches its
 * placement again. Events of those placements go out through CallFromSdkThread, while banner
 * callbacks are called directly.
 */
#include "simulated/ads/UnityFront.h"

namespace Simulated {
namespace {

AdSlot SlotOf(const std::string& placementId) {
    // Only the exact video id makes a video; any other id is taken for an interstitial.
    const bool isVideo = placementId == UnityFront::VideoPlacement;
    return {AdNetwork::Unity, isVideo ? Platform::AdKind::Video : Platform::AdKind::Interstitial, placementId};
}

UnityFront::ShowResult ResultOf(AdEvent ending) {
    if (ending == AdEvent::Completed) return UnityFront::ShowResult::Finished;
    // Show has already filtered out the start and the click, so what remains here is a failed
    // show.
    return ending == AdEvent::ClosedEarly ? UnityFront::ShowResult::Skipped : UnityFront::ShowResult::Failed;
}

}  // namespace

void UnityFront::Initialize(const std::string& /*gameId*/, bool /*testMode*/) {
    // Until the delay is over IsInitialized stays false and nothing is fetched.
    _simulation.After(AdSimulation::LoadTime, [this] {
        _isInitialized = true;
        Fetch(VideoPlacement);
        Fetch(InterstitialPlacement);
    });
}

bool UnityFront::IsReady(const std::string& placementId) const {
    return _simulation.IsLoaded(SlotOf(placementId));
}

bool UnityFront::Show(const std::string& placementId, std::function<void()> started,
                      std::function<void(ShowResult)> finished) {
    _simulation.Show(SlotOf(placementId), [=, this](AdEvent event) {
        if (event == AdEvent::Clicked) return;
        if (event == AdEvent::Started) return _simulation.CallFromSdkThread(started);
        _simulation.CallFromSdkThread(finished, ResultOf(event));
        // Runs after a failed show too, so the caller never has to ask for the next ad.
        Fetch(placementId);
    });
    // The result says nothing of success: a show that fails is told later, through finished, as
    // Failed.
    return true;
}

void UnityFront::LoadBanner(const std::string& placementId, std::function<void()> loaded,
                            std::function<void(std::string)> failed) {
    // The slot is remembered because showing, checking and destroying the banner all use it.
    // ShowBanner ignores the placement it is given and shows the one loaded last.
    _banner.id = placementId;
    _simulation.Load(_banner, [=](AdEvent event) { event == AdEvent::Loaded ? loaded() : failed("no fill"); });
}

void UnityFront::ShowBanner(const std::string& /*placementId*/, std::function<void()> shown,
                            std::function<void()> hidden) {
    _simulation.Show(_banner, [=](AdEvent event) {
        if (event == AdEvent::Started) shown();
        if (event == AdEvent::ShowFailed) hidden();
    });
}

void UnityFront::Fetch(const std::string& placementId) {
    _simulation.Load(SlotOf(placementId), [=, this](AdEvent event) {
        if (event == AdEvent::Loaded)
            return _simulation.CallFromSdkThread(_events.ready, placementId, ContentState::Ready);
        _simulation.CallFromSdkThread(_events.stateChanged, placementId, ContentState::NoFill);
        // Repeats every time there is no fill, with RetryAfterNoFill between one answer and the
        // next load.
        _simulation.After(RetryAfterNoFill, [=, this] { Fetch(placementId); });
    });
}

}  // namespace Simulated
