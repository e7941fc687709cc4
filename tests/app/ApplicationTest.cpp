/*
 * Checks what the application does around pauses: when the game sleeps, closes or fails. A
 * component in the persistent part of the world passes each pause to the test, while the driver
 * moves the clock, steps frames and restarts.
 */
#include <thread>

#include "engine/core/Time.h"
#include "platform/Fatal.h"
#include "platform/PendingWork.h"
#include "playtest/Driver.h"
#include "support/StrictTest.h"

namespace App {
namespace {

using namespace std::chrono_literals;
using namespace Platform;
using testing::ElementsAre;
using testing::Pair;

struct PauseListener : Engine::Component {
    void OnAppPause(bool paused) override { handler(paused); }

    std::function<void(bool)> handler;
};

class ApplicationTest : public Testing::StrictTest {
protected:
    static void OnPause(std::function<void(bool)> handler) {
        Engine::World::Current().Persistent().CreateChild("Listener").AddComponent<PauseListener>().handler =
            std::move(handler);
    }

    std::vector<std::pair<bool, DateTime>> heard;
    std::jthread writer;
    // Declared last and so destroyed first, while the members that the pause handlers write to
    // still exist.
    Playtest::Driver driver{{.firstScene = ""}};
};

TEST_F(ApplicationTest, SleepArrivesAsAPauseBeforeTheGapAndAReturnAfterIt) {
    OnPause([this](bool paused) { heard.emplace_back(paused, Use<Clock>().UtcNow()); });
    // Four seconds between frames are no sleep; the eight hours below are.
    driver.Clock().Advance(4s);
    driver.Step();
    EXPECT_TRUE(heard.empty());

    const DateTime fellAsleep = driver.Clock().UtcNow();
    driver.Clock().Advance(8h);
    EXPECT_EQ(Use<Clock>().UtcNow(), fellAsleep) << "the rest of a frame must not see the gap";
    driver.Step();

    EXPECT_THAT(heard, ElementsAre(Pair(true, fellAsleep), Pair(false, driver.Clock().UtcNow())));
    // The eight hours must not reach the game as the length of one frame.
    EXPECT_LT(Engine::Time::UnscaledDelta(), 1);
}

TEST_F(ApplicationTest, ClosingPausesAndWaitsForTheWritesThatFollow) {
    OnPause([this](bool) {
        // The PendingWork is made on the pausing thread, before the writer runs, and lives as long
        // as its function; closing waits for it and so for the late write.
        writer = std::jthread([work = PendingWork()] {
            std::this_thread::sleep_for(50ms);
            Use<Preferences>().SetInt("written late", 1);
        });
    });
    driver.Restart();
    EXPECT_EQ(Use<Preferences>().GetInt("written late"), 1);
}

TEST_F(ApplicationTest, AFatalFailureEndsTheGameWithoutThePauseThatWouldSave) {
    OnPause([this](bool paused) { heard.emplace_back(paused, DateTime()); });
    Fatal::Report("Business.csv:3: not a number");

    EXPECT_THAT([this] { driver.Step(); }, testing::ThrowsMessage<std::runtime_error>("Business.csv:3: not a number"));
    driver.Restart();
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace App
