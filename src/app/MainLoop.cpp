#include "app/MainLoop.h"

#include <algorithm>
#include <thread>

#include "app/Application.h"
#include "engine/core/AppFocus.h"
#include "platform/QuitSignals.h"
#include "platform/display/Window.h"
#include "platform/sound/SoundOutput.h"
#include "platform/time/FrameTime.h"

namespace App {
namespace {

using namespace Platform;

/// How often a minimised game looks for a signal.
constexpr std::chrono::milliseconds PausedWakeInterval{250};

/// Returns false when the player closed the window.
bool DeliverEvents(Application& application, Window& window) {
    while (const std::optional<WindowEvent> event = window.Poll()) {
        if (const auto* input = std::get_if<InputEvent>(&*event)) {
            application.Send(*input);
            continue;
        }
        const WindowChange change = std::get<WindowChange>(*event);
        if (change == WindowChange::CloseRequested) return false;
        if (change == WindowChange::FocusGained || change == WindowChange::FocusLost) {
            Engine::AppFocus::Instance().OnChanged.Raise(change == WindowChange::FocusGained);
        } else {
            application.SetPaused(change == WindowChange::Minimized);
        }
    }
    return true;
}

}  // namespace

void RunMainLoop(Application& application, Window& window) {
    using std::chrono::steady_clock;

    SoundOutput sound(Use<Mixer>());
    steady_clock::time_point nextFrame = steady_clock::now();
    while (!QuitSignals::Received() && DeliverEvents(application, window)) {
        sound.SetPaused(Engine::World::Current().IsPaused());
        application.Step();
        if (application.IsPaused()) {
            window.Wait(PausedWakeInterval);
            continue;
        }
        application.Draw();
        window.GetRenderer().Present();

        // A late frame is not made up for with quick ones.
        nextFrame = std::max<steady_clock::time_point>(nextFrame + FrameTime, steady_clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

}  // namespace App
