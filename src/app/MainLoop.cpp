/*
 * Drives the application in rounds of events, work, presentation and a wait. While the application
 * is paused it is still stepped, but nothing is drawn or presented, and the wait is the window's
 * own, given 250 ms. The loop ends when DeliverEvents returns false, before any work of that
 * round.
 */
#include "app/MainLoop.h"

#include <algorithm>
#include <thread>

#include "app/Application.h"
#include "engine/core/AppFocus.h"
#include "platform/QuitSignals.h"
#include "platform/display/Window.h"
#include "platform/time/FrameTime.h"

namespace App {
namespace {

using namespace Platform;
using std::chrono::steady_clock;

/// How often a minimised game looks for a signal.
constexpr std::chrono::milliseconds PausedWakeInterval{250};

}  // namespace

MainLoop::MainLoop(Application& application, Window& window)
    : _application(application), _window(window), _sound(Use<Mixer>()) {}

void MainLoop::Run() {
    while (DeliverEvents()) {
        Work();
        Present();
        WaitForNextFrame();
    }
}

bool MainLoop::DeliverEvents() {
    if (QuitSignals::Received()) return false;
    while (const std::optional<WindowEvent> event = _window.Poll()) {
        if (const auto* input = std::get_if<InputEvent>(&*event)) {
            _application.Send(*input);
            continue;
        }
        const WindowChange change = std::get<WindowChange>(*event);
        if (change == WindowChange::CloseRequested) return false;
        if (change == WindowChange::FocusGained || change == WindowChange::FocusLost) {
            Engine::AppFocus::Instance().OnChanged.Raise(change == WindowChange::FocusGained);
        } else {
            // Focus changes only raise an event. Of the changes that reach this line, Minimized
            // pauses and any other one resumes.
            _application.SetPaused(change == WindowChange::Minimized);
        }
    }
    return true;
}

void MainLoop::Work() {
    // Taken before the step, so a pause that begins during Step reaches the sound output in the
    // next round.
    _sound.SetPaused(Engine::World::Current().IsPaused());
    _application.Step();
    if (!_application.IsPaused()) _application.Draw();
}

void MainLoop::Present() {
    if (!_application.IsPaused()) _window.GetRenderer().Present();
}

void MainLoop::WaitForNextFrame() {
    if (_application.IsPaused()) return _window.Wait(PausedWakeInterval);
    const steady_clock::time_point now = steady_clock::now();
    if (Engine::World::Current().TakeHurry()) {
        // Skips the sleep and restarts the schedule here, so the next deadline is counted from
        // this moment.
        _nextFrame = now;
        return;
    }
    // A late frame is not made up for with quick ones.
    _nextFrame = std::max<steady_clock::time_point>(_nextFrame + FrameTime, now);
    // With a frame time of 16 ms and a last deadline of 100 ms, a call at 105 ms sleeps until 116
    // ms. A call at 130 ms gets 130 ms and returns at once, and the next deadline is then 146 ms.
    std::this_thread::sleep_until(_nextFrame);
}

}  // namespace App
