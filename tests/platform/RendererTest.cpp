/*
 * Draws with textures, blending and clipping and compares the pixels read back, and follows the
 * renderer's size as a window changes. The blending test uses the fixture's own renderer, the
 * others that of a real Window. A frame is begun, drawn and then read back or presented. The
 * resizing tests change the window through SDL and poll it before they check the new size.
 */
#include <algorithm>
#include <vector>

#include <SDL.h>

#include "platform/display/Window.h"
#include "platform/storage/Files.h"
#include "support/PlatformTest.h"

namespace Platform {
namespace {

constexpr Rgba White{255, 255, 255, 255};
constexpr Rgba Red{255, 0, 0, 255};
// The colour is already multiplied by its alpha: over red, green stays 128 and red becomes 255 *
// (255 - 128) / 255 = 127.
constexpr Rgba HalfGreen{0, 128, 0, 128};

class RendererTest : public Testing::PlatformTest {
protected:
    /// Fills ten columns from `left` on.
    void DrawStripe(float left, Rgba color, Blend blend = Blend::Normal, const Texture* texture = nullptr) {
        const Vertex corners[] = {{{left, 0}, color, {0, 0}},
                                  {{left + 10, 0}, color, {1, 0}},
                                  {{left + 10, 20}, color, {1, 1}},
                                  {{left, 20}, color, {0, 1}}};
        // The two triangles share corners 0 and 2 and wind in opposite directions, so both
        // windings have to be drawn.
        const int indices[] = {0, 1, 2, 0, 3, 2};
        renderer.Draw(texture, corners, indices, blend);
    }
};

// Blending may round either way, so each colour may be off by one; alpha must be exact.
MATCHER_P3(IsOpaque, r, g, b, "") {
    return std::abs(arg.r - r) <= 1 && std::abs(arg.g - g) <= 1 && std::abs(arg.b - b) <= 1 && arg.a == 255;
}

TEST_F(RendererTest, BlendsClipsAndSamplesAsDocumented) {
    renderer.Resize({50, 20});
    // Two pixels high with only the upper one filled. Stretched over 20 rows, row 2 takes the
    // upper pixel and row 17 the lower, which is transparent and shows the red beneath.
    const std::unique_ptr<Texture> texture = renderer.CreateTexture({1, 2});
    texture->Update({0, 0, 1, 1}, &HalfGreen, sizeof(Rgba));

    renderer.BeginFrame();
    for (const float left : {0, 10, 20}) DrawStripe(left, Red);
    DrawStripe(0, HalfGreen);
    DrawStripe(10, HalfGreen, Blend::Additive);
    DrawStripe(20, White, Blend::Normal, texture.get());
    // Rows 0 to 4 pass the clip, so row 4 turns white and row 5 stays black.
    renderer.SetClip(PixelRect{30, 0, 10, 5});
    DrawStripe(30, White);
    // An empty clip lets nothing through; it must not count as having no clip.
    renderer.SetClip(PixelRect{40, 0, 0, 0});
    DrawStripe(40, White);
    const Bitmap screen = renderer.ReadPixels();

    EXPECT_THAT(screen.At(5, 2), IsOpaque(127, 128, 0));
    EXPECT_THAT(screen.At(15, 2), IsOpaque(255, 128, 0));
    EXPECT_THAT(screen.At(25, 2), IsOpaque(127, 128, 0));
    EXPECT_THAT(screen.At(25, 17), IsOpaque(255, 0, 0));
    EXPECT_THAT(screen.At(35, 4), IsOpaque(255, 255, 255));
    EXPECT_THAT(screen.At(35, 5), IsOpaque(0, 0, 0));
    EXPECT_THAT(screen.At(45, 2), IsOpaque(0, 0, 0));

    screen.SavePng(folder / "screen.png");
    EXPECT_THAT(Files::Read(folder / "screen.png"), testing::StartsWith("\x89PNG"));
    EXPECT_THROW(screen.SavePng(folder / "absent/screen.png"), std::runtime_error);
}

TEST_F(RendererTest, ANewTextureOfTheWindowsRendererIsTransparentWhereverItIsNotFilled) {
    constexpr glm::ivec2 Size{600, 600};
    Window window(Size);
    Renderer& real = window.GetRenderer();
    // What the textures before it leave behind must not show through.
    const std::vector<Rgba> red(static_cast<std::size_t>(Size.x) * Size.y, Red);
    // Each texture is dropped at once, so its memory can be used again by a later one.
    for (int i = 0; i < 3; ++i) real.CreateTextureFrom(Size, red.data());
    const std::unique_ptr<Texture> texture = real.CreateTexture(Size);
    texture->Update({0, 0, 1, 1}, &White, sizeof(Rgba));

    real.BeginFrame();
    const Vertex corners[] = {{{0, 0}, White, {0, 0}},
                              {{Size.x, 0}, White, {1, 0}},
                              {{Size.x, Size.y}, White, {1, 1}},
                              {{0, Size.y}, White, {0, 1}}};
    const int indices[] = {0, 1, 2, 0, 3, 2};
    const std::unique_ptr<Texture> background = real.CreateTextureFrom(Size, red.data());
    real.Draw(background.get(), corners, indices);
    real.Draw(texture.get(), corners, indices);
    const Bitmap screen = real.ReadPixels();
    EXPECT_THAT(screen.At(0, 0), IsOpaque(255, 255, 255));
    // One pixel of 360,000 is white; the red background must show at the other 359,999.
    EXPECT_EQ(std::ranges::count_if(screen.pixels, [](Rgba pixel) { return pixel == Red; }), Size.x * Size.y - 1);
}

TEST_F(RendererTest, TheWindowsRendererTellsItsNewSizeOnceTheWindowSaysThatItChanged) {
    Window window(glm::ivec2(600, 500));
    Renderer& real = window.GetRenderer();
    EXPECT_EQ(real.Size(), glm::ivec2(600, 500));

    // Creating the window left its GL context current, so SDL can name it.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 300, 200);
    while (window.Poll()) {
    }
    EXPECT_EQ(real.Size(), glm::ivec2(300, 200));
}

TEST_F(RendererTest, TheWindowsRendererTellsItsNewSizeWhenTheFrameBeforeTheChangeDrewNothing) {
    Window window(glm::ivec2(600, 500));
    Renderer& real = window.GetRenderer();
    const Vertex corners[] = {{{0, 0}, Red, {0, 0}}, {{10, 0}, Red, {1, 0}}, {{10, 10}, Red, {1, 1}}};
    const int indices[] = {0, 1, 2};
    real.BeginFrame();
    real.Present();
    // The picture is kept and nothing is drawn into it, so it is still where the frame draws.
    real.BeginFrame();
    real.Present();

    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 300, 200);
    while (window.Poll()) {
    }
    // As the frame's drawing asks first: while the picture is the target, it learns the picture's size.
    real.Size();
    real.BeginFrame();
    // The first drawing after the change; the size must then be the window's, not the old 600 by
    // 500.
    real.Draw(nullptr, corners, indices);
    real.Present();
    EXPECT_EQ(real.Size(), glm::ivec2(300, 200));
}

}  // namespace
}  // namespace Platform
