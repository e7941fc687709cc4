// The floor that the game is measured against: a bare SDL window of the game's size and with its kind of renderer,
// which draws 400 blended, textured quads in one call, 60 times a second. Together they cover the window once.

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <thread>
#include <vector>

#include <SDL.h>

#include "measure/Report.h"

namespace {

using namespace Measure;
using std::chrono::steady_clock;

constexpr int WindowWidth = 540;
constexpr int WindowHeight = 960;
// Twenty each way makes 400 quads, each 27 by 48 pixels.
constexpr int QuadsEachWay = 20;
constexpr int TextureSize = 64;
// A sixtieth of a second, rounded to whole microseconds.
constexpr std::chrono::microseconds FrameTime{16667};

SDL_Texture* CreateTexture(SDL_Renderer* renderer) {
    constexpr Uint32 HalfTransparentGrey = 0x80404040;
    std::vector<Uint32> pixels(std::size_t{TextureSize} * TextureSize);
    // Counting up gives each of the 4096 pixels a value of its own. The sum changes only the lower
    // 16 bits, so the top byte, the alpha on a little-endian machine, stays at 0x80.
    std::iota(pixels.begin(), pixels.end(), HalfTransparentGrey);

    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, TextureSize, TextureSize);
    // The pitch is in bytes: 64 pixels of 4 bytes are 256.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), TextureSize * sizeof(Uint32));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// Two triangles a quad without an index list, so shared corners are repeated: 2400 vertices.
std::vector<SDL_Vertex> Triangles() {
    constexpr SDL_Color White{255, 255, 255, 255};
    constexpr SDL_FPoint Corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    std::vector<SDL_Vertex> vertices;
    for (int row = 0; row < QuadsEachWay; ++row) {
        for (int column = 0; column < QuadsEachWay; ++column) {
            for (const SDL_FPoint corner : Corners) {
                // The corner serves as offset and as texture coordinate, so each quad shows the
                // whole texture. Column 2, row 1, corner (1, 0) lands at x = 3 * 540 / 20 = 81 and
                // y = 48.
                const SDL_FPoint position{(static_cast<float>(column) + corner.x) * WindowWidth / QuadsEachWay,
                                          (static_cast<float>(row) + corner.y) * WindowHeight / QuadsEachWay};
                vertices.push_back({position, White, corner});
            }
        }
    }
    return vertices;
}

}  // namespace

int main(int argc, char** argv) {
    const bool onlyLaunches = argc > 1 && SDL_strcmp(argv[1], "launch") == 0;

    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WindowWidth,
                                          WindowHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_Texture* texture = CreateTexture(renderer);
    const std::vector<SDL_Vertex> vertices = Triangles();

    // Kept outside the lambda, so the pace carries on from one batch of frames to the next.
    steady_clock::time_point nextFrame = steady_clock::now();
    const auto runFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            std::this_thread::sleep_until(nextFrame);
            SDL_PumpEvents();
            SDL_RenderClear(renderer);
            SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
            SDL_RenderPresent(renderer);
            // A late frame moves the schedule instead of being caught up. Due at 100 ms and done
            // at 130, it puts the next at 130, not at 116.7.
            nextFrame = std::max(nextFrame + FrameTime, steady_clock::now());
        }
    };

    runFrames(1);
    // An instant on the system-wide clock, not a duration: whoever started the process has to
    // subtract its own reading.
    Report("launched", WallTime());
    if (!onlyLaunches) {
        runFrames(SteadyFrames);
        const Milliseconds before = ProcessTime();
        runFrames(SteadyFrames);
        Report("frame", (ProcessTime() - before) / SteadyFrames);
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
