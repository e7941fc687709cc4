#include <benchmark/benchmark.h>

#include "LateGame.h"
#include "platform/display/Window.h"

// A frame of the play screen with ten businesses at work, drawn on a window that keeps its picture, so that only what
// changed is drawn again. The time is the main thread's own work: the update, the layout, the draw list, finding what
// changed and handing it to the renderer. Presenting, and the renderer's other threads, are left out.

namespace {

void KeptScreenFrame(benchmark::State& state) {
    Platform::Window window(glm::ivec2(540, 960));
    Platform::Renderer& renderer = window.GetRenderer();
    Playtest::Driver driver({.renderer = &renderer});
    Benchmarks::PlayUntilLateGame(driver);
    App::Application& game = driver.GetApplication();
    for ([[maybe_unused]] auto iteration : state) {
        driver.Step();
        game.Draw();
        state.PauseTiming();
        renderer.Present();
        state.ResumeTiming();
    }
}
BENCHMARK(KeptScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
