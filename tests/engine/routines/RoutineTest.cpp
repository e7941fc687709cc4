/*
 * Runs coroutines on a RoutineRunner while the world is stepped by hand, and reads their progress
 * from the characters they append to one string. The helper routines nest in one another, so the
 * string shows both the order of resumption and the point at which a routine was cut off. Time
 * moves on only through the world's steps.
 */
#include <stdexcept>

#include "engine/scene/World.h"
#include "support/StrictTest.h"

namespace Engine {
namespace {

class Routines : public Testing::StrictTest {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0 / 60);
    }

    Routine NoteAfter(double seconds, char letter) {
        co_await Seconds(seconds);
        heard += letter;
    }

    Routine Around(Routine inner) {
        heard += '(';
        co_await inner;
        heard += ')';
    }

    // The letter d follows the work and the exclamation mark comes a frame later, so a routine
    // stopped by its own work still leaves the d.
    Routine Do(std::function<void()> work) {
        co_await NextFrame();
        work();
        heard += 'd';
        co_await NextFrame();
        heard += '!';
    }

    World world;
    RoutineRunner runner;
    std::string heard;
};

struct Ticker : Component {
    Routine Tick(int* total) {
        while (true) {
            *total += ++ticks;
            co_await NextFrame();
        }
    }

    int ticks = 0;
};

TEST_F(Routines, StartAtOnceAndGoOnInTheFrameInWhichTheInnerOneEnds) {
    const RoutineHandle handle = runner.Start(Around(Around(NoteAfter(1, 'x'))));
    Frames(59);
    EXPECT_EQ(heard, "((");
    Frames(1);
    // One second is 60 frames, and both outer routines finish in the frame that ends the inner
    // one.
    EXPECT_EQ(heard, "((x))");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, OneStartedDuringAFrameWaitsForTheNext) {
    const auto start = [this] { runner.Start(NoteAfter(0, 'x')); };
    runner.Start(Do(start));
    Frames(1);
    // Even a wait of 0 seconds suspends, so x is not heard in the frame that started it.
    EXPECT_EQ(heard, "d");
    Frames(1);
    EXPECT_EQ(heard, "d!x");
}

TEST_F(Routines, MayStopOrDestroyTheirOwnGroup) {
    auto group = std::make_unique<RoutineRunner>();
    const std::function<void()> endings[] = {[&] { group->StopAll(); }, [&] { group.reset(); }};
    for (const auto& end : endings) {
        heard.clear();
        group->Start(Around(Do(end)));
        group->Start(NoteAfter(0, 'x'));
        Frames(3);
        // The routine that ends the group runs on to its next co_await and no further; its caller
        // and its neighbour are never resumed.
        EXPECT_EQ(heard, "(d");
        EXPECT_EQ(RoutineRunner::LiveCount(), 0U);
    }
}

TEST_F(Routines, AMemberRoutineEndsWithItsObjectWhoeverRunsIt) {
    int total = 0;
    auto& ticker = world.Persistent().CreateChild("Ticker").AddComponent<Ticker>();
    const RoutineHandle direct = runner.Start(ticker.Tick(&total));
    runner.Start(Around(ticker.Tick(&total)));
    ticker.GetObject().Destroy();
    Frames(3);

    // Both starts tick at once (1, 2). Destroy takes effect after the next frame's ticks (3, 4),
    // and then both routines end.
    EXPECT_EQ(total, 1 + 2 + 3 + 4);
    EXPECT_FALSE(direct.IsRunning());
    EXPECT_EQ(heard, "()");
}

TEST_F(Routines, AFailureEndsTheCallerButNoOtherRoutine) {
    ExpectLog("jammed");
    runner.Start(Around(Do([] { throw std::runtime_error("jammed"); })));
    runner.Start(NoteAfter(0, 'x'));
    Frames(3);
    EXPECT_EQ(heard, "(x");
}

}  // namespace
}  // namespace Engine
