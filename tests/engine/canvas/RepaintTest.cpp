#include <algorithm>
#include <array>
#include <memory>
#include <random>

#include "engine/canvas/drawing/Damage.h"
#include "engine/canvas/drawing/Repainter.h"
#include "platform/display/SdlRenderer.h"
#include "platform/display/Window.h"
#include "support/PlatformTest.h"

namespace Engine {
namespace {

using Platform::Rgba;
using Platform::Vertex;

constexpr glm::ivec2 WindowSize{400, 300};

struct Shape {
    glm::vec2 at{};
    glm::vec2 size{};
    float turn = 0;  ///< Radians.
    Rgba color;
    bool textured = false;
    bool shown = true;
    /// Upright, as a painter gives one, with a colour that darkens from top to bottom.
    bool rectangle = false;
    /// Where its run lies in the last list, when it was drawn.
    int lastRun = DrawList::NoRun;
    bool changed = true;
    /// Its own, as a graphic's, so that the run can be taken again; it stays in place when shapes swap.
    std::unique_ptr<ShapeStore> store = std::make_unique<ShapeStore>();
};

void Add(DrawList& list, const Shape& shape, const Platform::Texture* texture) {
    if (!shape.shown) return;
    if (shape.rectangle) {
        const Rgba dark{static_cast<std::uint8_t>(shape.color.r / 2), static_cast<std::uint8_t>(shape.color.g / 2),
                        static_cast<std::uint8_t>(shape.color.b / 2), shape.color.a};
        const glm::vec2 end = shape.at + shape.size;
        const std::array corners{Vertex{shape.at, shape.color, {0, 0}}, Vertex{{shape.at.x, end.y}, dark, {0, 1}},
                                 Vertex{end, dark, {1, 1}}, Vertex{{end.x, shape.at.y}, shape.color, {1, 0}}};
        list.Add(shape.textured ? texture : nullptr, Platform::Blend::Normal, corners);
        return list.EndRun();
    }
    const glm::vec2 x = glm::vec2(std::cos(shape.turn), std::sin(shape.turn)) * shape.size.x;
    const glm::vec2 y = glm::vec2(-std::sin(shape.turn), std::cos(shape.turn)) * shape.size.y;
    const std::array corners{Vertex{shape.at, shape.color, {0, 0}}, Vertex{shape.at + x, shape.color, {1, 0}},
                             Vertex{shape.at + x + y, shape.color, {1, 1}}, Vertex{shape.at + y, shape.color, {0, 1}}};
    list.Add(shape.textured ? texture : nullptr, Platform::Blend::Normal, corners);
    list.EndRun();
}

/// Counts the corners of the triangles drawn, and passes them on.
class Counting : public Platform::Renderer {
public:
    explicit Counting(Platform::Renderer& renderer) : _renderer(renderer) {}

    size_t corners = 0;

    glm::ivec2 Size() const override { return _renderer.Size(); }
    std::unique_ptr<Platform::Texture> CreateTexture(glm::ivec2 size) override { return _renderer.CreateTexture(size); }
    bool BeginFrame() override { return _renderer.BeginFrame(); }
    void SetClip(std::optional<Platform::PixelRect> clip) override { _renderer.SetClip(clip); }
    void Draw(const Platform::Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
              Platform::Blend blend) override {
        corners += indices.size();
        _renderer.Draw(texture, vertices, indices, blend);
    }
    Platform::Bitmap ReadPixels() override { return _renderer.ReadPixels(); }
    void Present() override { _renderer.Present(); }

private:
    Platform::Renderer& _renderer;
};

void ClearAll(Platform::Renderer& renderer) {
    const glm::vec2 size(renderer.Size());
    constexpr Rgba Black{0, 0, 0, 255};
    const std::array corners{Vertex{{0, 0}, Black}, Vertex{{size.x, 0}, Black}, Vertex{size, Black},
                             Vertex{{0, size.y}, Black}};
    constexpr std::array Indices{0, 1, 2, 0, 2, 3};
    renderer.Draw(nullptr, corners, Indices, Platform::Blend::Replace);
}

/// How many pixels differ by more than rounding.
int Differences(const Platform::Bitmap& a, const Platform::Bitmap& b) {
    int count = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        for (const auto channel : {&Rgba::r, &Rgba::g, &Rgba::b, &Rgba::a}) {
            if (std::abs(a.pixels[i].*channel - b.pixels[i].*channel) > 1) {
                ++count;
                break;
            }
        }
    }
    return count;
}

struct Case {
    bool inTexture;
    float mostTurn;  ///< Radians.
    /// A turned edge that crosses into a region is cut there, and the cut may round to another pixel.
    int mostDifferences;
    /// Whether a shape that did not change takes its run from the last list, as a kept graphic does.
    bool takesRunsAgain;
};

class Repaint : public Testing::PlatformTest, public testing::WithParamInterface<Case> {};

// Shapes move, fade, swap places, hide and show, and their texture changes: after each frame the picture is the one
// that drawing the whole list gives, while most frames draw less than that. Shapes that swap places keep their runs,
// and so do those whose texture changes.
TEST_P(Repaint, GivesThePictureThatDrawingItWholeGives) {
    Platform::Window window(WindowSize);
    auto& sdl = static_cast<Platform::SdlRenderer&>(window.GetRenderer());
    if (GetParam().inTexture) sdl.KeepPictureInTexture();
    Counting renderer(sdl);

    std::array<Rgba, 4> texels{Rgba{255, 0, 0, 255}, Rgba{0, 128, 0, 128}, Rgba{0, 0, 255, 255}, Rgba{40, 40, 40, 64}};
    const std::unique_ptr<Platform::Texture> texture = renderer.CreateTexture({2, 2});
    texture->Update({0, 0, 2, 2}, texels.data(), 2 * sizeof(Rgba));

    std::mt19937 random(7);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto any = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
    const auto byte = [&] { return static_cast<std::uint8_t>(any(256)); };
    const float turn = GetParam().mostTurn;
    std::vector<Shape> shapes(14);
    for (Shape& shape : shapes) {
        shape = {{between(-20, 390), between(-20, 290)}, {between(5, 60), between(5, 60)}, between(-turn, turn)};
        const std::uint8_t alpha = byte();
        shape.color = {static_cast<std::uint8_t>(byte() * alpha / 255), static_cast<std::uint8_t>(byte() * alpha / 255),
                       static_cast<std::uint8_t>(byte() * alpha / 255), alpha};
        shape.textured = any(2) == 0;
        shape.rectangle = any(2) == 0;
    }
    shapes[0] = {{0, 0}, glm::vec2(WindowSize), 0, {30, 30, 60, 255}};
    // It blinks in every frame, so that the shapes over and under it are cut to the same regions again and again.
    shapes[1] = {{120, 80}, {110, 80}, 0, {90, 20, 20, 255}};
    const auto someShape = [&]() -> Shape& { return shapes[2 + any(shapes.size() - 2)]; };

    Repainter repainter;
    std::array<DrawList, 2> lists;
    int partFrames = 0;
    // The window is read back to see whether it keeps its picture only after two seconds of frames.
    constexpr int Frames = 200;
    for (int frame = 0; frame < Frames; ++frame) {
        shapes[1].color.g ^= 0x40;
        shapes[1].changed = true;
        switch (any(5)) {
            case 0: {
                Shape& shape = someShape();
                shape.at += glm::vec2(between(-9, 9), between(-9, 9));
                shape.changed = true;
                break;
            }
            case 1: {
                Shape& shape = someShape();
                shape.color.a /= 2;
                shape.changed = true;
                break;
            }
            case 2:
                std::swap(someShape(), someShape());
                break;
            case 3:
                someShape().shown ^= true;
                break;
            default:
                std::ranges::rotate(texels, texels.begin() + 1);
                texture->Update({0, 0, 2, 2}, texels.data(), 2 * sizeof(Rgba));
        }

        DrawList& list = lists.at(frame % 2);
        const DrawList& last = lists.at((frame + 1) % 2);
        list.Clear(WindowSize);
        int run = 0;
        for (Shape& shape : shapes) {
            if (!shape.shown) {
                shape.lastRun = DrawList::NoRun;
                continue;
            }
            if (GetParam().takesRunsAgain && !shape.changed && shape.lastRun != DrawList::NoRun) {
                list.AddRuns(last, shape.lastRun, 1);
            } else {
                list.StoreIn(shape.store.get());
                Add(list, shape, texture.get());
                list.StoreIn(nullptr);
            }
            shape.lastRun = run++;
            shape.changed = false;
        }
        renderer.corners = 0;
        repainter.Draw(list, renderer);
        const size_t repainted = renderer.corners;
        const Platform::Bitmap picture = renderer.ReadPixels();

        renderer.BeginFrame();
        renderer.corners = 0;
        ClearAll(renderer);
        DrawList::Calls calls;
        list.Submit(renderer, calls);
        if (frame > 0 && repainted < renderer.corners) ++partFrames;
        EXPECT_LE(Differences(picture, renderer.ReadPixels()), GetParam().mostDifferences) << "in frame " << frame;
        renderer.Present();
    }
    EXPECT_GT(partFrames, Frames / 2);
}

// Squares apart from each other, each within a cell of its own, change between two pictures: up to the most regions
// each is a region of its own, beyond that the whole window is drawn again.
TEST(Damage, DrawsTheWholeWindowAgainBeyondTheMostRegions) {
    constexpr glm::ivec2 Window{1280, 720};
    constexpr int Apart = 2 * Damage::CellSize;
    constexpr int Columns = Window.x / Apart;
    const auto picture = [&](DrawList& list, int squares, float shift) {
        list.Clear(Window);
        for (int square = 0; square < squares; ++square) {
            const glm::vec2 at(square % Columns * Apart + 2 + shift, square / Columns * Apart + 2);
            const std::array corners{
                Vertex{at, {255, 255, 255, 255}}, Vertex{at + glm::vec2(0, 8), {255, 255, 255, 255}},
                Vertex{at + glm::vec2(8, 8), {255, 255, 255, 255}}, Vertex{at + glm::vec2(8, 0), {255, 255, 255, 255}}};
            list.Add(nullptr, Platform::Blend::Normal, corners);
            list.EndRun();
        }
    };
    for (const auto& [squares, everything] : {std::pair{Damage::MostRegions, false}, {Damage::MostRegions + 1, true}}) {
        Damage damage;
        std::array<DrawList, 2> lists;
        picture(lists[0], static_cast<int>(squares), 0);
        damage.Compare(lists[0], Window, true);
        picture(lists[1], static_cast<int>(squares), 4);
        damage.Compare(lists[1], Window, true);
        EXPECT_EQ(damage.Everything(), everything) << squares << " squares";
        if (!everything) {
            EXPECT_EQ(damage.Parts().regions.size(), squares);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(InTheBackBufferOrATexture, Repaint,
                         testing::Values(Case{false, 0, 0, false}, Case{false, 0, 0, true}, Case{true, 0, 0, true},
                                         Case{false, 0.4F, 4, true}));

}  // namespace
}  // namespace Engine
