#include <algorithm>

#include "engine/canvas/drawing/CanvasRenderer.h"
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

}  // namespace
}  // namespace Testing
