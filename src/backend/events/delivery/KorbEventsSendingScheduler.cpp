/*
 * Drives the three streams by time and by the app's pauses. Activate starts one pass right away
 * and a loop that repeats it; each pass submits the streams half a second apart. OnAppPause does
 * nothing before Activate.
 */
#include "backend/events/delivery/KorbEventsSendingScheduler.h"

#include "backend/events/KorbEventHandlers.h"

namespace KorbEventSystem {
namespace {

constexpr double Korb_Events_Send_Interval = 60;
constexpr double SecondsBetweenStreams = 0.5;

}  // namespace

void KorbEventsSendingScheduler::Activate(KorbEventHandlers& handlers) {
    // Must be set before the routines start, as SendingPass uses the handlers unchecked.
    _handlers = handlers;
    StartRoutine(SendingPass());
    StartRoutine(SendPeriodically());
}

void KorbEventsSendingScheduler::OnAppPause(bool paused) {
    if (!_handlers) return;
    // Only a resume that follows a pause records a session launch; a first call with false does
    // not.
    const bool wasInBackground = std::exchange(_enterBackgroundBefore, paused);
    if (paused) {
        _handlers->monetization.AppEnterBackground();
        _handlers->behavior.AppEnterBackground();
        _handlers->adSDKInternal.AppEnterBackground();
    } else if (wasInBackground) {
        _handlers->monetization.TrackAppSessionLaunchEvent();
    }
}

Engine::Routine KorbEventsSendingScheduler::SendPeriodically() {
    while (true) {
        co_await Engine::Seconds(Korb_Events_Send_Interval);
        // The next wait begins after the pass is over, so passes start about 61 seconds apart: 60
        // of waiting and two gaps of 0.5.
        co_await SendingPass();
    }
}

Engine::Routine KorbEventsSendingScheduler::SendingPass() {
    _handlers->monetization.SubmitRecords();
    co_await Engine::Seconds(SecondsBetweenStreams);
    _handlers->behavior.SubmitRecords();
    co_await Engine::Seconds(SecondsBetweenStreams);
    _handlers->adSDKInternal.SubmitRecords();
}

}  // namespace KorbEventSystem
