#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "LateGame.h"
#include "platform/display/Window.h"

// A frame of the play screen with ten businesses at work, drawn on a window that keeps its picture, so that only what
// changed is drawn again. The time is the main thread's own work: the update, the layout, the draw list, finding what
// changed and handing it to the renderer. Presenting, and the renderer's other threads, are left out.

namespace {

/// With 1, the processor's caches are filled with other data before each frame, as a software renderer's threads do
/// between the game's frames.
void KeptScreenFrame(benchmark::State& state) {
    Platform::Window window(glm::ivec2(540, 960));
    Platform::Renderer& renderer = window.GetRenderer();
    Playtest::Driver driver({.renderer = &renderer});
    Benchmarks::PlayUntilLateGame(driver);
    App::Application& game = driver.GetApplication();
    constexpr size_t MoreThanTheCaches = 64 << 20;
    std::vector<std::uint8_t> other(state.range(0) == 1 ? MoreThanTheCaches : 0);
    driver.TakeStats();
    for ([[maybe_unused]] auto iteration : state) {
        driver.Step();
        game.Draw();
        state.PauseTiming();
        renderer.Present();
        for (std::uint8_t& byte : other) ++byte;
        benchmark::DoNotOptimize(other.data());
        state.ResumeTiming();
    }
    // The update of the scene alone, by the clock: the hooks, routines, tweens and layout.
    const Playtest::Stats stats = driver.TakeStats();
    state.counters["update_us"] = 1000 * stats.totalMilliseconds / static_cast<double>(stats.frames);
}
BENCHMARK(KeptScreenFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
