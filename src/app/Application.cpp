/*
 * Runs the game's frames over the services it provides. Step advances the simulated services,
 * HTTP, input and the world in that order, then transmits what the frame asked for; Draw is a
 * separate call. SetPaused moves the world into and out of the background, saves the preferences
 * on the way in and restarts the frame timing on the way out. A fatal report leaves the
 * constructor or Step as an exception.
 */
#include "app/Application.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/canvas/drawing/CanvasRenderer.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/core/Guarded.h"
#include "platform/Fatal.h"
#include "platform/PendingWork.h"
#include "platform/SharedLibrary.h"
#include "platform/time/FrameTime.h"
#include "simulated/backend/LoopbackServer.h"

namespace App {

using namespace Platform;
using namespace std::chrono_literals;

namespace {

/// Once the first screens are built, and again as the heap grows with what the player opens.
constexpr TimeSpan FirstPacking = 2s;
constexpr TimeSpan PackingInterval = 5min;

}  // namespace

std::jthread Application::OpenLibrariesAside() {
    return SharedLibrary::OpenAside({Http::Library, SharedLibrary::BesideProgram(Simulated::LoopbackServer::Module)});
}

Application::Application(const Machine& machine, Settings settings, const std::string& firstScene)
    : _settings(std::move(settings)),
      _info(AppInfo::From(_settings, machine.dataFolder.Path())),
      _clock(machine.clock),
      _random(machine.seed),
      _preferences(fmt::format("{}/{}", _info.dataFolder, Preferences::FileName)),
      _renderer(machine.renderer),
      _world(std::in_place) {
    ReturnLargeBlocksWhenFreed();
    if (!firstScene.empty()) _world->LoadScene(firstScene);
    ThrowIfFatal();
    _clock.SetWatching(true);
    _lastFrame = _clock.Uptime();
    _nextPacking = _lastFrame + FirstPacking;
}

Application::~Application() {
    // After a fatal report the world is not paused first, but the preferences are still saved
    // below.
    if (!_failed) SetPaused(true);
    PendingWork::WaitForAll();
    _world.reset();
    // The first wait covers work that the pause started, while the world still exists; this one
    // covers work started by the world's teardown. The save comes last so that it includes what
    // either changed in the preferences.
    PendingWork::WaitForAll();
    _preferences.Save();
}

void Application::Send(const InputEvent& event) {
    if (!IsPaused()) _input.push_back(event);
}

void Application::Step() {
    if (IsPaused()) {
        _http.Transmit();
        return;
    }
    if (_clock.HasSlept()) {
        SetPaused(true);
        SetPaused(false);
    }

    const TimeSpan now = _clock.Uptime();
    // After a sleep, SetPaused(false) has just reset _lastFrame, so the world steps by almost
    // nothing instead of by the whole gap.
    const TimeSpan elapsed = now - std::exchange(_lastFrame, now);
    Engine::Guarded("The simulated services", [this] { _simulated.Update(); });
    if (_world->IsPaused()) {
        _http.Transmit();
    } else {
        _http.Update();
    }
    DeliverInput();
    _world->Step(ToSeconds(elapsed));
    // What the frame asked for is on its way while the frame is drawn and presented.
    Engine::Guarded("The simulated services", [this] { _simulated.UpdateAfterFrame(); });
    _http.Transmit();
    if (now >= _nextPacking) {
        _heapPacker.PackAside();
        // Counts from this frame and not from the due time: a packing due at 2 s but reached at 10
        // s is next due at 310 s.
        _nextPacking = now + PackingInterval;
    }
    ThrowIfFatal();
}

void Application::Draw() {
    Engine::Guarded("Drawing", [] { Engine::CanvasRenderer::Instance().Draw(); });
}

void Application::SetPaused(bool paused) {
    if (paused == IsPaused()) return;
    if (paused) {
        // The cancel has to go out before the world is paused, because Send drops events
        // afterwards. It is delivered here since no frame will run to do it.
        Send(PointerEvent{.phase = PointerEvent::Phase::Cancel});
        DeliverInput();
        _world->SetPaused(true);
        _preferences.Save();
        _clock.SetWatching(false);
    } else {
        _clock.SetWatching(true);
        _lastFrame = _clock.Uptime();
        _world->SetPaused(false);
    }
}

void Application::WaitForBackgroundWork() {
    PendingWork::WaitForAll();
    _http.WaitForAnswers();
}

void Application::DeliverInput() {
    for (const InputEvent& event : _input) Engine::EventSystem::Instance().Dispatch(event);
    _input.clear();
}

void Application::ThrowIfFatal() {
    if (const std::optional<std::string> report = Fatal::Take()) {
        // Set before the throw, so that the destructor knows to skip its pause.
        _failed = true;
        throw std::runtime_error(*report);
    }
}

}  // namespace App
