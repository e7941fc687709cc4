#include <algorithm>
#include <iterator>

#include "engine/canvas/drawing/CanvasRenderer.h"
#include "platform/display/HeadlessRenderer.h"
#include "platform/display/SdlRenderer.h"
#include "platform/display/Window.h"
#include "support/game/Game.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

/// Pixels that differ by more than rounding.
int Differences(const Platform::Bitmap& a, const Platform::Bitmap& b) {
    int count = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const Platform::Rgba& one = a.pixels[i];
        const Platform::Rgba& other = b.pixels[i];
        if (std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)}) > 1) ++count;
    }
    return count;
}

// The picture that a window keeps and draws again only where it changed is, after anything a player does, the one that
// drawing it whole gives: scrolling, dialogs, videos, loot in flight, absences.
TEST_F(Play, TheKeptPictureIsTheWholePictureAfterAnythingAPlayerDoes) {
    Platform::Window window(Platform::HeadlessRenderer::DefaultSize);
    auto& renderer = static_cast<Platform::SdlRenderer&>(window.GetRenderer());
    SaveWith save;
    save.Cash(250, 9).Officers(40, 2).Diamonds(1250).GoldTickets(36).FeaturesUnlocked().TutorialsDone().Gilded(2);
    for (int id = 1; id <= 10; ++id) save.AutoBusiness(id, 100);
    Game game(save, {.drawsEveryFrame = true, .renderer = &renderer});

    constexpr int Actions = 40;
    // A shape that is turned is cut where a region begins, and its edge there may round to the next pixel.
    constexpr int MostEdgePixels = 8;
    for (int action = 0; action < Actions; ++action) {
        game.Monkey(1);
        // Videos catch up over a few pictures, and pictures that other threads decode come a frame late: the frame
        // is drawn until nothing more changes, each time on the picture that was kept.
        game.GetApplication().WaitForBackgroundWork();
        for (int again = 0; again < 30; ++again) game.GetApplication().Draw();
        const Platform::Bitmap kept = renderer.ReadPixels();
        renderer.LosePicture();
        game.GetApplication().Draw();
        EXPECT_LE(Differences(kept, renderer.ReadPixels()), MostEdgePixels) << "after action " << action;
    }
}

// A graphic takes the shapes that it drew in the last picture, and a tree its graphics' runs, only where drawing them
// afresh would give the same ones: from a first start through the story and the first lessons, and in a late game after
// anything a player does.
TEST_F(Play, AGraphicKeepsItsShapesOnlyWhereItWouldDrawTheSame) {
    SaveWith late;
    late.Cash(250, 9).Officers(40, 2).Diamonds(1250).GoldTickets(36).FeaturesUnlocked().TutorialsDone().Gilded(2);
    for (int id = 1; id <= 10; ++id) late.AutoBusiness(id, 100);
    for (const SaveWith& save : {SaveWith(), late}) {
        Game game(save, {.drawsEveryFrame = true});
        Engine::CanvasRenderer::Instance().CheckKeeping(true);
        game.Monkey(120);
        const Engine::CanvasRenderer::Check check = *Engine::CanvasRenderer::Instance().KeepingChecked();
        EXPECT_GT(check.compared, 20000U);
        EXPECT_EQ(check.differed, 0U) << "of " << check.compared;
        EXPECT_GT(check.treesCompared, 5000U);
        EXPECT_EQ(check.treesDiffered, 0U) << "of " << check.treesCompared;
    }
}

/// The textures and the vertices of a picture, call by call.
struct Calls {
    std::vector<const Platform::Bitmap*> textures;
    std::vector<Platform::Vertex> vertices;

    explicit Calls(const Platform::HeadlessRenderer& renderer) {
        for (const auto& call : renderer.DrawCalls()) {
            textures.push_back(call.texture.get());
            std::ranges::copy(renderer.VerticesOf(call), std::back_inserter(vertices));
        }
    }
    bool operator==(const Calls& other) const {
        const auto same = [](const Platform::Vertex& one, const Platform::Vertex& another) {
            return one.position == another.position && one.color == another.color && one.uv == another.uv;
        };
        return textures == other.textures && std::ranges::equal(vertices, other.vertices, same);
    }
};

// A tree that is taken whole draws what a walk down it draws: after anything a player does in a late game, the picture
// as the game draws it, taking trees, and the one drawn afresh are the same draw calls.
TEST_F(Play, ATreeTakenWholeDrawsWhatAWalkDownItDraws) {
    Platform::HeadlessRenderer renderer;
    SaveWith save;
    save.Cash(250, 9).Officers(40, 2).Diamonds(1250).GoldTickets(36).FeaturesUnlocked().TutorialsDone().Gilded(2);
    for (int id = 1; id <= 10; ++id) save.AutoBusiness(id, 100);
    Game game(save, {.drawsEveryFrame = true, .renderer = &renderer});
    Engine::CanvasRenderer& canvas = Engine::CanvasRenderer::Instance();
    size_t trees = 0;
    constexpr int Actions = 60;
    for (int action = 0; action < Actions; ++action) {
        game.Monkey(1);
        game.GetApplication().WaitForBackgroundWork();
        game.GetApplication().Draw();
        const Calls taken(renderer);
        canvas.CheckKeeping(true);
        game.GetApplication().Draw();
        trees += canvas.KeepingChecked()->treesCompared;
        canvas.CheckKeeping(false);
        EXPECT_TRUE(taken == Calls(renderer)) << "after action " << action;
    }
    EXPECT_GT(trees, 1000U);
}

}  // namespace
}  // namespace Testing
