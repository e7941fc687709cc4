#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/Application.h"
#include "platform/Log.h"
#include "platform/display/HeadlessRenderer.h"
#include "platform/storage/TemporaryFolder.h"
#include "platform/time/FrameTime.h"

namespace Playtest {

struct Options {
    /// Empty means a temporary folder.
    std::string dataFolder;
    /// Puts files into the data folder ahead of the first start.
    std::function<void(const std::string& folder)> prepareDataFolder;
    Platform::Settings settings;
    /// Empty means an empty world.
    std::string firstScene = App::Application::LoadingScene;
    std::uint64_t seed = 1;
    Platform::DateTime start = Platform::ManualClock::DefaultStart;
    glm::ivec2 screenSize = Platform::HeadlessRenderer::DefaultSize;

    /// Without this a frame is drawn only for a picture, which is quicker but leaves drawing out of the statistics.
    bool drawsEveryFrame = false;
    /// Where to draw, if not on a renderer that records each frame and keeps no picture. It must outlive the driver,
    /// and its size is the screen's.
    Platform::Renderer* renderer = nullptr;

    /// The number of allocations so far, where the program counts them.
    std::uint64_t (*countAllocations)() = [] { return std::uint64_t{0}; };
};

/// The game's own work over some frames; waiting for other threads is not part of it.
struct Stats {
    std::int64_t frames = 0;
    double totalMilliseconds = 0;
    double worstMilliseconds = 0;
    std::uint64_t drawCalls = 0;
    std::uint64_t allocations = 0;
    int errors = 0;
};

/// Plays the whole real game without a window, on a manual clock and as fast as it can. Requests and file work finish
/// between frames, so one seed gives one run. What cannot be done throws std::runtime_error.
class Driver {
public:
    /// Starts the game, which is then on its loading screen.
    explicit Driver(Options options = {});

    void Step(std::int64_t frames = 1);
    void Wait(Platform::TimeSpan span);

    /// How far the clock moves for each frame from now on, as on a slower machine. Answers the length until now.
    Platform::TimeSpan SetFrameTime(Platform::TimeSpan length) { return std::exchange(_frameTime, length); }

    /// Pauses, moves the clock (back, if the span is negative) and returns.
    void Away(Platform::TimeSpan span);

    /// Closes the game as the window's close button does, moves the clock and starts it again.
    void Restart(Platform::TimeSpan closedFor = {});

    // These send real events to the centre of the object at a path (see ScenePaths.h), so whatever lies on top there
    // gets them.
    void Tap(std::string_view path) { Hold(path, {}); }
    void Hold(std::string_view path, Platform::TimeSpan span);
    /// The distance is in the units of the 1080 x 1920 design, y up.
    void Drag(std::string_view path, glm::vec2 distance);

    // The same at a pixel of the screen, y down.
    void HoldAt(glm::vec2 pixel, Platform::TimeSpan span);
    void DragBetween(glm::vec2 from, glm::vec2 to);

    void Type(std::string text);
    void Press(Platform::Key key);

    Platform::Bitmap Picture();
    void Shot(const std::string& file) { Picture().SavePng(file); }

    /// Does that many random things, mostly to buttons that can be reached.
    void Monkey(int actions);

    /// Since the last call.
    Stats TakeStats();

    App::Application& GetApplication() { return *_application; }
    Platform::ManualClock& Clock() { return _clock; }
    const std::string& DataPath() const { return _dataFolder.Path(); }

private:
    void Boot();
    void RunFrame();
    void Point(Platform::PointerEvent::Phase phase, glm::vec2 pixel);

    Options _options;
    Stats _stats;
    Platform::TimeSpan _frameTime = Platform::FrameTime;
    std::atomic<int> _errors = 0;
    Platform::Log::Observer _errorCounter;
    std::optional<Platform::TemporaryFolder> _temporaryFolder;
    Platform::DataFolder _dataFolder;
    Platform::ManualClock _clock;
    Platform::HeadlessRenderer _recorder;
    Platform::Renderer& _renderer;
    Platform::Random _seeds;
    std::optional<App::Application> _application;
};

}  // namespace Playtest
