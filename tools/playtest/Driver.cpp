/*
 * Drives the application frame by frame on a clock that moves only when told to. Waiting and input
 * come down to Step, which lets background work finish, advances the clock and runs one measured
 * frame; an event is sent first and followed by a frame. Boot builds the application over the same
 * folder, clock and renderer, both at the start and after Restart.
 */
#include "playtest/Driver.h"

#include <algorithm>
#include <stdexcept>

#include <glm/common.hpp>

#include "engine/canvas/Screen.h"
#include "engine/canvas/sprites/GreySprites.h"
#include "playtest/Monkey.h"
#include "playtest/ScenePaths.h"
#include "playtest/Screen.h"

namespace Playtest {
namespace {

using namespace Platform;
using Phase = PointerEvent::Phase;

constexpr int DragFrames = 12;

/// A drag rests this long before it lets go, so that a list stays where it was put.
constexpr int DragRestFrames = 12;

// Turns a missing object into an exception, so callers get a reference they need not check. Find
// itself throws when the path is ambiguous.
const Engine::Object& Require(std::string_view path) {
    const Engine::Object* object = ScenePaths::Find(path);
    if (object == nullptr) throw std::runtime_error(fmt::format("no active object matches {}", path));
    return *object;
}

}  // namespace

// Members are set up in the order of their declaration, and some need earlier ones: the data
// folder may need the temporary folder made here, and the renderer may be the recorder. The
// application is declared last, so it is destroyed before everything it was given.
Driver::Driver(Options options)
    : _options(std::move(options)),
      _errorCounter([this](Log::Level level, std::string_view) {
          if (level == Log::Level::Error) ++_errors;
      }),
      _dataFolder(_options.dataFolder.empty() ? _temporaryFolder.emplace().Path() : _options.dataFolder),
      _clock(_options.start),
      _recorder(_options.screenSize),
      _renderer(_options.renderer != nullptr ? *_options.renderer : _recorder),
      _seeds(_options.seed) {
    // Done here and not in Boot, so that a restart finds the folder as the game left it.
    if (_options.prepareDataFolder) _options.prepareDataFolder(DataPath());
    Boot();
}

void Driver::Boot() {
    // Each start draws a new seed from the driver's own sequence, so a restarted game differs from
    // the first but is the same in every run with one seed.
    _application.emplace(App::Application::Machine{_dataFolder, _clock, _renderer, _seeds.Next()}, _options.settings,
                         _options.firstScene);
}

void Driver::Step(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i) {
        // Stands outside RunFrame so that the waiting is not measured, and before each frame so
        // that the speed of other threads does not decide which frame sees their results.
        _application->WaitForBackgroundWork();
        _clock.Advance(_frameTime);
        RunFrame();
    }
}

void Driver::RunFrame() {
    using std::chrono::steady_clock;

    const std::uint64_t allocationsBefore = _options.countAllocations();
    const steady_clock::time_point start = steady_clock::now();
    _application->Step();
    if (_options.drawsEveryFrame) {
        _application->Draw();
        _renderer.Present();
        _stats.drawCalls += _recorder.DrawCalls().size();
    }
    const double milliseconds = std::chrono::duration<double, std::milli>(steady_clock::now() - start).count();

    ++_stats.frames;
    _stats.totalMilliseconds += milliseconds;
    _stats.worstMilliseconds = std::max(_stats.worstMilliseconds, milliseconds);
    _stats.allocations += _options.countAllocations() - allocationsBefore;
}

void Driver::Wait(TimeSpan span) {
    // Goes in whole frames and rounds up: at 100 ms a frame, 250 ms take three steps. A span of
    // zero or less takes none.
    for (TimeSpan left = span; left > TimeSpan::zero(); left -= _frameTime) Step();
}

// The clock moves only while the game is paused and its background work is done. The final step
// lets the game play one frame after its return.
void Driver::Away(TimeSpan span) {
    _application->SetPaused(true);
    _application->WaitForBackgroundWork();
    _clock.Advance(span);
    _application->SetPaused(false);
    Step();
}

void Driver::Restart(TimeSpan closedFor) {
    // The old game has to be gone before the clock moves, so that whatever it does on closing
    // still happens at the old time.
    _application.reset();
    _clock.Advance(closedFor);
    Boot();
}

void Driver::Hold(std::string_view path, TimeSpan span) {
    HoldAt(Screen::CentreOf(Require(path)), span);
}

void Driver::Drag(std::string_view path, glm::vec2 distance) {
    const glm::vec2 from = Screen::CentreOf(Require(path));
    // The design counts y upwards and pixels count it downwards, hence the minus. At a scale of
    // 0.5 a distance of {0, 200} moves the pointer 100 pixels up.
    DragBetween(from, from + glm::vec2(distance.x, -distance.y) * Engine::Screen::Scale());
}

void Driver::HoldAt(glm::vec2 pixel, TimeSpan span) {
    // Pressing and letting go each take a frame of their own, so even a tap, with a span of zero,
    // lasts two frames.
    Point(Phase::Down, pixel);
    Wait(span);
    Point(Phase::Up, pixel);
}

void Driver::DragBetween(glm::vec2 from, glm::vec2 to) {
    Point(Phase::Down, from);
    for (int frame = 1; frame <= DragFrames; ++frame) {
        Point(Phase::Move, glm::mix(from, to, static_cast<float>(frame) / DragFrames));
    }
    Step(DragRestFrames);
    Point(Phase::Up, to);
}

void Driver::Point(Phase phase, glm::vec2 pixel) {
    _application->Send(PointerEvent{phase, pixel});
    Step();
}

void Driver::Type(std::string text) {
    _application->Send(TextEvent{std::move(text)});
    Step();
}

void Driver::Press(Key key) {
    _application->Send(KeyEvent{key});
    Step();
}

Bitmap Driver::Picture() {
    // The first drawing may ask for pictures and grey copies that other threads have yet to make.
    _application->Draw();
    Engine::GreySprites::Instance().Deliver();
    _application->WaitForBackgroundWork();
    Engine::GreySprites::Instance().Deliver();
    _application->Draw();
    return _renderer.ReadPixels();
}

void Driver::Monkey(int actions) {
    Random random(_seeds.Next());
    for (int i = 0; i < actions; ++i) DoSomethingRandom(*this, random);
}

Stats Driver::TakeStats() {
    // Reads and clears in one step, so an error logged by another thread at that moment is counted
    // next time and not lost.
    _stats.errors = _errors.exchange(0);
    return std::exchange(_stats, {});
}

}  // namespace Playtest
