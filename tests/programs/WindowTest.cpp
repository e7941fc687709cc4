/*
 * Tests the real window and the built program on an X display that each test starts for itself.
 * The fixture waits until the display is up, points SDL at it through the environment, and lets
 * xdotool play the part of the user's mouse and window manager. The first test runs the main loop
 * in this process, while a second thread clicks, hides and shows the window and watches a
 * component's counters. The second test starts the program as a separate process and looks at its
 * exit codes and error output.
 */
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <future>

#include "app/Application.h"
#include "app/MainLoop.h"
#include "engine/assets/Templates.h"
#include "engine/canvas/input/Button.h"
#include "platform/QuitSignals.h"
#include "platform/display/Window.h"
#include "programs/Process.h"
#include "support/StrictTest.h"

namespace Testing {
namespace {

using namespace Platform;
using testing::HasSubstr;

/// Runs an X server of its own.
class WindowTest : public StrictTest {
protected:
    void SetUp() override {
        // Xvfb writes its display number to descriptor 1, here a file, and ends it with a newline.
        // Waiting for the newline keeps stoi from reading half a number; an output of "12\n"
        // becomes ":12".
        Await("the X server", [this] { return _server.Output().ends_with('\n'); });
        setenv("DISPLAY", fmt::format(":{}", std::stoi(_server.Output())).c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Either variable, if inherited, could lead SDL away from the X server started here.
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
    }

    void TearDown() override {
        unsetenv("DISPLAY");
        _server.Signal(SIGTERM);
        _server.Finish();
    }

    /// Waits for the game's window, then has xdotool act on it.
    static void OnWindow(std::vector<std::string> commands, bool visible = true) {
        std::vector<std::string> arguments = {"xdotool", "search", "--name", "^Orlamund$"};
        // The option belongs to the search, so it goes in right behind that word. xdotool fails
        // while no window matches, and the whole command is then tried again.
        if (visible) arguments.insert(arguments.begin() + 2, "--onlyvisible");
        arguments.insert(arguments.end(), commands.begin(), commands.end());
        Await("the window", [&] { return Process(arguments).Finish() == 0; });
    }

    TemporaryFolder folder;

private:
    Process _server{{"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "1280x1080x24"}};
};

/// Tells another thread what the game hears.
struct Witness : Engine::Component {
    void OnAppPause(bool isPaused) override { paused = isPaused; }
    void OnFrame() override { ++frames; }

    std::atomic<bool> paused = false;
    std::atomic<int> frames = 0;
    std::atomic<int> clicks = 0;
};

TEST_F(WindowTest, TakesARealClickAndPausesWhileItIsHidden) {
    QuitSignals::Catch();
    const DataFolder dataFolder(folder.Path());
    const SystemClock clock;
    Window window("Orlamund");
    App::Application application({dataFolder, clock, window.GetRenderer()}, Settings(), "");
    EXPECT_EQ(window.GetRenderer().Size(), glm::ivec2(540, 960));

    Engine::Object& overlay = Engine::World::Current().Persistent().Adopt(Engine::Templates::Instance().Build(R"(
        <Object name="Overlay">
          <RootCanvas/>
          <Object name="UpperRight" position="270 480" size="40 40"><Button/></Object>
        </Object>)"));
    Witness& witness = overlay.AddComponent<Witness>();
    overlay.Child(0).RequireComponent<Engine::Button>().OnClick.Subscribe(witness, [&] { ++witness.clicks; });

    std::future<void> player = std::async(std::launch::async, [&] {
        // A shared_ptr runs its deleter even for a null pointer. The signal is thus raised also
        // when an Await throws, and the main loop ends instead of blocking this test; get() then
        // rethrows the exception.
        const std::shared_ptr<void> quitAtLast(nullptr, [](void*) { std::raise(SIGTERM); });
        // In a window of 540 by 960 this is 135 right of the centre and 240 above it: the button's
        // 270 and 480, at two canvas units to the pixel.
        OnWindow({"mousemove", "--window", "%1", "405", "240", "click", "1"});
        Await("the click", [&] { return witness.clicks == 1; });

        OnWindow({"windowunmap"});
        Await("the pause", [&] { return witness.paused.load(); });
        const int framesAtPause = witness.frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(witness.frames, framesAtPause);

        // An unmapped window is not visible, so a search limited to visible ones would never find
        // it.
        OnWindow({"windowmap"}, false);
        Await("the return", [&] { return !witness.paused && witness.frames > framesAtPause; });
    });
    App::MainLoop(application, window).Run();
    player.get();
}

TEST_F(WindowTest, TheProgramKeepsItsFolderToItselfAndEndsCleanlyOnASignal) {
    const std::vector<std::string> command = {Process::Built("orlamund"), "--data-dir", folder / "data"};
    for (const int signal : {SIGINT, SIGTERM}) {
        Process game(command);
        // Waiting for the window makes sure that the second start meets a first one that is well
        // under way.
        OnWindow({"mousemove", "--window", "%1", "270", "480", "click", "1"});

        Process second(command);
        EXPECT_EQ(second.Finish(), 1);
        EXPECT_THAT(second.Errors(), HasSubstr("already running"));

        game.Signal(signal);
        EXPECT_EQ(game.Finish(), 0) << game.Errors();
        EXPECT_THAT(game.Errors(), testing::Not(HasSubstr("info:")));
    }
}

}  // namespace
}  // namespace Testing
