#include <algorithm>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Reach.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/Screen.h"
#include "engine/canvas/drawing/CanvasWalk.h"
#include "engine/canvas/drawing/DrawList.h"
#include "engine/canvas/drawing/Painter.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/World.h"
#include "platform/display/SdlRenderer.h"
#include "platform/display/Window.h"
#include "playtest/ScenePaths.h"
#include "support/game/Game.h"
#include "ui/services/GildViewService.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Engine::Rect;
using Engine::Vec2;

/// Where a promise says that all below it lies, in window pixels.
Rect PromisedInWindow(const Engine::Reach& reach) {
    const Engine::RectTransform& transform = reach.GetObject().Transform();
    return (Engine::Screen::WorldToWindow() * transform.LocalToWorld()).Bounds(reach.Around(transform.LocalRect()));
}

/// Looks, after each frame, at what is drawn and what the pointer can hit below each promise of reach, wherever it
/// is, and keeps what lies outside the promise.
class PromiseWatch {
public:
    PromiseWatch() : _everyFrame(Engine::World::Current().OnFrameEnd.Subscribe([this] { Look(); })) {}

    std::vector<std::string> broken;
    int particlesSeen = 0;

private:
    void Look() {
        // Within the promise, only the masks below it may clip; whatever the stage or the list clips is drawn whole.
        const Rect stage = Engine::Screen::StageInWindow();
        const Rect everywhere{stage.position - 1e5F, stage.size + 2e5F};
        for (const Engine::PlacedGraphic& placed : _walk.Visible()) {
            const Held held = HeldBy(*placed.graphic);
            if (!held.reach) continue;
            Engine::CanvasState state = placed.state;
            if (state.clip == stage) state.clip = everywhere;
            _list.Clear(Engine::Screen::WindowSize());
            Engine::Painter painter(_list, state, placed.graphic->GetMaterial(), placed.graphic->Tint());
            placed.graphic->Draw(painter);
            _list.EndRun();
            for (const Engine::DrawList::Run& run : _list.Runs()) {
                if (run.shapes == 0) continue;
                Check(held, Rect::FromCorners({run.box.left, run.box.top}, {run.box.right, run.box.bottom}), placed,
                      "draws");
            }
            if (dynamic_cast<Engine::ParticleSystem*>(placed.graphic) && !_list.Runs().empty()) ++particlesSeen;
        }
        for (const Engine::PlacedGraphic& placed : _walk.Targets()) {
            const Held held = HeldBy(*placed.graphic);
            if (!held.reach) continue;
            const Rect clip = placed.state.clip == stage ? everywhere : placed.state.clip;
            Check(held, placed.state.toWindow.Bounds(placed.state.rect).Intersection(clip), placed,
                  "takes the pointer");
        }
    }

    struct Held {
        const Engine::Reach* reach = nullptr;
        Rect inWindow;
    };

    static Held HeldBy(const Engine::Graphic& graphic) {
        for (const Engine::Object* object = &graphic.GetObject(); object; object = object->Parent()) {
            const auto* reach = object->GetComponent<Engine::Reach>();
            if (reach && reach->Enabled()) return {reach, PromisedInWindow(*reach)};
        }
        return {};
    }

    void Check(const Held& held, const Rect& shown, const Engine::PlacedGraphic& placed, const char* does) {
        constexpr float Rounding = 0.5F;
        const Vec2 outside = glm::max(held.inWindow.Min() - shown.Min(), shown.Max() - held.inWindow.Max());
        const float farthest = std::max(outside.x, outside.y);
        if (farthest <= Rounding) return;
        broken.push_back(fmt::format("{} {} up to {:.0f} design pixels beyond the reach of {}",
                                     Playtest::ScenePaths::Of(placed.graphic->GetObject()), does,
                                     farthest / Engine::Screen::Scale(),
                                     Playtest::ScenePaths::Of(held.reach->GetObject())));
    }

    Engine::CanvasWalk _walk;
    Engine::DrawList _list;
    Engine::Subscription _everyFrame;
};

// A row promises where all that it draws lies, so that the walk may skip it where that is off the screen. Its effects
// are the far reaching part: the notes of a tap and of a hold on the buy button, also on the slowest frames, when a
// step of a particle is longest, the gilding and its stars, the bubble, and whatever random play does to the rows.
TEST_F(Play, ARowDrawsAndTakesThePointerOnlyWithinItsPromisedReach) {
    SaveWith save;
    save.Cash(250, 9).Officers(40, 2).Diamonds(1250).GoldTickets(100).FeaturesUnlocked().TutorialsDone().Gilded(3);
    for (int id = 1; id <= 10; ++id) {
        if (id != 3) save.AutoBusiness(id, 100);
    }
    Game game(save);
    // The list's mask would hide what falls out of a row; only the stage is left to clip, and the watch undoes that.
    Playtest::ScenePaths::Find("IndustryGrid/Viewport")->RequireComponent<Engine::RectMask>().SetEnabled(false);
    PromiseWatch watch;

    for (const Platform::TimeSpan frame : {Platform::FrameTime, Platform::TimeSpan(1s) / 3}) {
        game.SetFrameTime(frame);
        game.Tap("1/Open/BuyCustomers");
        game.Wait(1500ms);
        game.Hold("2/Open/BuyCustomers", 3s);
        game.Wait(1500ms);
    }
    game.SetFrameTime(Platform::FrameTime);
    game.Tap("3/Locked/Cover/Sign/Unlock");
    game.Wait(1s);
    Velmora::GildViewService::Instance().SetGildStateOn(true);
    game.Step();
    game.Tap("1/Open/GildOffer/Gild");
    game.Wait(5s);
    Velmora::GildViewService::Instance().SetGildStateOn(false);
    game.Monkey(60);

    EXPECT_GT(watch.particlesSeen, 100);
    EXPECT_THAT(watch.broken, testing::IsEmpty());
}

// Skipping rows that lie far off the screen changes no picture and nothing that a tap reaches: while the list is flung
// away and back, with notes in flight and rows coming into view, each frame is as it is when everything is walked.
TEST_F(Play, SkippingRowsOffTheScreenChangesNoPictureAndNoTap) {
    Platform::Window window(Platform::HeadlessRenderer::DefaultSize);
    auto& renderer = static_cast<Platform::SdlRenderer&>(window.GetRenderer());
    SaveWith save;
    save.Cash(250, 9).Officers(40, 2).FeaturesUnlocked().TutorialsDone();
    for (int id = 1; id <= 10; ++id) save.AutoBusiness(id, 100);
    Game game(save, {.drawsEveryFrame = true, .renderer = &renderer});
    std::vector<Engine::Reach*> promises;
    Engine::World::Current().Root().ForEachComponent<Engine::Reach>(
        Engine::Search::IncludeInactive, [&](Engine::Reach& reach) { promises.push_back(&reach); });
    ASSERT_EQ(promises.size(), 10U);

    struct Frame {
        Platform::Bitmap picture;
        std::vector<Engine::Object*> tapped;
    };
    const auto frameWith = [&](bool promised) {
        for (Engine::Reach* reach : promises) reach->SetEnabled(promised);
        game.GetApplication().Draw();
        Frame frame{renderer.ReadPixels(), {}};
        for (const auto& target : Engine::EventSystem::Instance().ReachableClickTargets()) {
            frame.tapped.push_back(target.object);
        }
        return frame;
    };
    int skipped = 0;
    const auto compareFrames = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            game.Step();
            // Videos show what their decoder has finished, which must not change between the two pictures.
            for (int settle = 0; settle < 2; ++settle) {
                game.GetApplication().WaitForBackgroundWork();
                game.GetApplication().Draw();
            }
            const Frame all = frameWith(false);
            const Frame some = frameWith(true);
            EXPECT_TRUE(some.picture.pixels == all.picture.pixels) << "frame " << i;
            EXPECT_EQ(some.tapped, all.tapped) << "frame " << i;
            skipped += static_cast<int>(std::ranges::count_if(promises, [](const Engine::Reach* reach) {
                return !PromisedInWindow(*reach).Overlaps(Engine::Screen::StageInWindow());
            }));
        }
    };

    game.Tap("2/Open/BuyCustomers");
    game.Drag("IndustryGrid", {0, 1500});
    compareFrames(40);
    game.Tap("5/Open/BuyCustomers");
    game.Drag("IndustryGrid", {0, -2500});
    compareFrames(40);
    EXPECT_GT(skipped, 80);
}

}  // namespace
}  // namespace Testing
