/*
 * Plays the part of an ad network, from request to closing, under a script that can be changed at
 * run time. Load and Show only record state and put the answer on the timeline; Begin then opens
 * the view, and AdvancePlayback counts a full-screen ad down over the following updates. Listeners
 * run on the main thread, and the callbacks they queue with CallFromSdkThread are handed to
 * another thread by SendReports. _loaded holds ads ready to show, _playback the one full-screen ad
 * on screen, and _banners the banners shown or about to be.
 */
#include "simulated/ads/AdSimulation.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "platform/time/Clock.h"
#include "simulated/ads/SampleAdView.h"

namespace Simulated {
namespace {

using Platform::AdKind;
using Platform::TimeSpan;

constexpr size_t RequestsKept = 256;

/// An ad does not play on while the window is minimised.
constexpr TimeSpan LongestStep = std::chrono::milliseconds(250);

TimeSpan Uptime() {
    return Platform::Use<Platform::Clock>().Uptime();
}

}  // namespace

void AdSimulation::Load(const AdSlot& slot, Listener listener) {
    if (_requests.size() == RequestsKept) _requests.erase(_requests.begin());
    _requests.push_back(slot);
    // The script is read when the load time is up, not when the load is asked for, so a change
    // made within those 400 ms still counts. A hanging load calls no listener at all.
    After(LoadTime, [this, slot, listener] {
        const LoadOutcome outcome = ScriptOf(slot.network).load;
        if (outcome == LoadOutcome::Hang) return;
        if (outcome == LoadOutcome::Fill) _loaded.insert(slot);
        listener(outcome == LoadOutcome::Fill ? AdEvent::Loaded : AdEvent::NoFill);
    });
}

void AdSimulation::Show(const AdSlot& slot, Listener listener) {
    // The ad is used up at once, even if the show then hangs or fails. The result is captured
    // because the slot will no longer be in _loaded when the action runs.
    const bool wasLoaded = _loaded.erase(slot) > 0;
    // An empty handle marks a banner that is still to appear. If Discard removes it before the
    // timeline gets there, Begin finds no entry and opens nothing.
    if (slot.kind == AdKind::Banner) _banners.try_emplace(slot);
    _timeline.Soon([this, slot, listener, wasLoaded] {
        const ShowOutcome outcome = ScriptOf(slot.network).show;
        if (outcome == ShowOutcome::Hang) return;
        if (!wasLoaded || outcome == ShowOutcome::Fail || _playback) return listener(AdEvent::ShowFailed);
        Begin(slot, listener);
    });
}

void AdSimulation::Discard(const AdSlot& slot) {
    _loaded.erase(slot);
    const auto banner = _banners.extract(slot);
    // The handle is still empty if the banner has not appeared yet.
    if (banner && banner.mapped()) banner.mapped()->GetObject().Destroy();
}

void AdSimulation::Update() {
    // Playback goes before the timeline, so an ad that begins in this update loses no time until
    // the next. Reports go last and so carry what both steps have queued.
    if (_playback) AdvancePlayback();
    _timeline.Update();
    SendReports();
}

void AdSimulation::Begin(const AdSlot& slot, const Listener& listener) {
    const bool isBanner = slot.kind == AdKind::Banner;
    if (isBanner && !_banners.contains(slot)) return;

    SampleAdView& view = SampleAdView::Open(slot.kind, slot.id);
    // A click goes through the timeline, so the listener does not run inside the view's own event.
    view.OnClicked.Subscribe(view, [this, listener] { _timeline.Soon([listener] { listener(AdEvent::Clicked); }); });
    if (isBanner) {
        _banners[slot] = view;
    } else {
        _playback = Playback{.view = view, .listener = listener, .lastUpdate = Uptime()};
        view.ShowProgress(AdLength, AdLength);
        view.OnCloseTapped.Subscribe(view, [this] {
            if (_playback) _playback->ending = AdEvent::ClosedEarly;
        });
        const ShowOutcome outcome = ScriptOf(slot.network).show;
        // An ending set here is acted on in the next update, after the listener has heard Started.
        if (outcome == ShowOutcome::CloseEarly) _playback->ending = AdEvent::ClosedEarly;
        if (outcome == ShowOutcome::FailAfterStart) _playback->ending = AdEvent::ShowFailed;
    }
    listener(AdEvent::Started);
}

/// The game has had one frame in which to hear of the start.
void AdSimulation::AdvancePlayback() {
    if (!_playback->view) return _playback.reset();
    Engine::World::Current().SetCovered(true);

    const TimeSpan now = Uptime();
    // A step takes off at most 250 ms, so ten seconds without updates cost the ad a quarter of a
    // second, and a full ad needs at least 20 updates.
    _playback->left -= std::min(now - std::exchange(_playback->lastUpdate, now), LongestStep);
    // Running out of time outranks an ending set earlier, so a close tapped in the last step still
    // counts as Completed.
    if (_playback->left <= TimeSpan::zero()) _playback->ending = AdEvent::Completed;
    if (!_playback->ending) return _playback->view->ShowProgress(_playback->left, AdLength);

    // The playback is taken out first, so the listener is called when no ad is playing any more.
    const Playback ended = *std::exchange(_playback, std::nullopt);
    ended.view->GetObject().Destroy();
    Engine::World::Current().SetCovered(false);
    ended.listener(*ended.ending);
}

void AdSimulation::SendReports() {
    if (_reports.empty()) return;
    // With racing on, the earlier batch may still be running. Waiting for it keeps batches from
    // overlapping and callbacks in order.
    if (_sdkThread.joinable()) _sdkThread.join();
    _sdkThread = std::jthread([reports = std::exchange(_reports, {})] {
        for (const auto& report : reports) report();
    });
    if (!_isRacing) _sdkThread.join();
}

}  // namespace Simulated
