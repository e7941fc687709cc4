#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/World.h"
#include "platform/AppInfo.h"
#include "platform/Memory.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/display/Input.h"
#include "platform/display/Renderer.h"
#include "platform/net/Http.h"
#include "platform/sound/Mixer.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/time/SleepAwareClock.h"
#include "simulated/Services.h"

namespace App {

/// One run of the game, from its loading screen to its last save. It provides the services and owns the world. Whoever
/// drives it, the window's loop or the headless driver, brings the clock and the renderer and decides when a frame is
/// due. There is one at a time.
class Application {
public:
    static constexpr const char* LoadingScene = "LoadingScene";

    /// What it runs on. The references must outlive it.
    struct Machine {
        const Platform::DataFolder& dataFolder;
        const Platform::Clock& clock;
        Platform::Renderer& renderer;
        std::uint64_t seed = 0;
    };

    /// Opens the libraries that the game opens while it runs (libcurl, the loopback server's module) on a thread of its
    /// own, so that the loader's work on them overlaps the window's opening: best once the window has loaded its
    /// driver. Their users wait for what is not done yet. The thread is joined when the result is destroyed.
    [[nodiscard]] static std::jthread OpenLibrariesAside();

    /// Loads the first scene, unless its name is empty. Throws if it is broken.
    Application(const Machine& machine, Platform::Settings settings, const std::string& firstScene = LoadingScene);

    /// Closes as a phone would: a pause, a wait for the writes that it started, then the end.
    ~Application();

    /// Takes effect at the start of the next frame.
    void Send(const Platform::InputEvent& event);

    /// Runs one frame, or while paused only keeps requests moving. A gap of more than a few seconds since the last
    /// frame first arrives as a pause and a return. Throws when the game reports that it cannot go on.
    void Step();

    /// Draws the world as the last frame left it, without presenting it.
    void Draw();

    void SetPaused(bool paused);
    /// Whether no frames run. Under an ad they do, though the game itself is paused.
    bool IsPaused() const { return _world->IsInBackground(); }

    /// Whether the game has reported that it cannot go on.
    bool HasFailed() const { return _failed; }

    /// Blocks until other threads' jobs are done and every request has its answer, for the next frame to find.
    void WaitForBackgroundWork();

private:
    void DeliverInput();
    void ThrowIfFatal();

    Platform::Provided<Platform::Settings> _settings;
    Platform::Provided<Platform::AppInfo> _info;
    Platform::Provided<Platform::Clock, Platform::SleepAwareClock> _clock;
    Platform::Provided<Platform::Random> _random;
    Platform::Provided<Platform::Preferences> _preferences;
    Platform::Provided<Platform::Http> _http;
    Platform::Provider<Platform::Renderer> _renderer;
    Platform::Provided<Platform::Mixer> _mixer;
    Simulated::Services _simulated;
    std::optional<Engine::World> _world;
    std::vector<Platform::InputEvent> _input;
    Platform::TimeSpan _lastFrame{};
    Platform::HeapPacker _heapPacker;
    Platform::TimeSpan _nextPacking{};
    bool _failed = false;
};

}  // namespace App
