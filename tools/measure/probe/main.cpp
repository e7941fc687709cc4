// The real game in its real window, with a stopwatch around each frame. tools/measure.py runs it.

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include <fmt/core.h>

#include "app/Application.h"
#include "app/MainLoop.h"
#include "economy/BusinessService.h"
#include "economy/prestige/Angel.h"
#include "foundation/startup/GameManager.h"
#include "measure/Report.h"
#include "measure/probe/TimedRenderer.h"
#include "platform/display/Window.h"
#include "playtest/ScenePaths.h"
#include "playtest/Screen.h"
#include "support/game/SaveWith.h"
#include "ui/dialog/UIManager.h"

namespace {

using namespace Measure;
using namespace Platform;
using namespace Velmora;

/// Long enough for a dialog to open or close completely.
constexpr int DialogFrames = 45;

// Each has to open a container dialog when tapped, or CloseDialog() ends the run.
constexpr const char* DialogButtons[] = {"UpgradeButton",        "ManagerButton", "ClaimButton", "BreakpointButton",
                                         "DoubleCashSideButton", "ShopButton",    "HeadButton"};

void WriteLateSave(const std::string& folder) {
    constexpr int Businesses = 10;
    constexpr int Customers = 420;
    Testing::SaveWith save;
    save.Cash(250, 9).LifetimeCash(900, 11).Officers(40, 2).ClaimTimes(3);
    save.Diamonds(1250).GoldTickets(36).CashExpress(12);
    save.FeaturesUnlocked().TutorialsDone().Gilded(1).Gilded(2).Gilded(4);
    for (int id = 1; id <= Businesses; ++id) save.AutoBusiness(id, Customers);

    // Has to exist while WriteTo() runs, though nothing here refers to it by name.
    const Provided<Settings> forTheKey;
    save.WriteTo(folder);
}

/// What some frames cost.
struct Cost {
    /// Without the main thread's time in the renderer, which is counted apart, by the clock.
    Milliseconds ownWork{};
    // Covers drawing and textures during the frame's work, but not presenting, which the wrapper
    // leaves untimed.
    Milliseconds inRenderer{};
    // The two worst figures are maxima over whole frames, from the events to the end of
    // presenting, while the two above are sums. This one is processor time; the next also holds
    // whatever the thread waited for.
    Milliseconds worstOnMainThread{};
    Milliseconds worstOnTheClock{};
};

// Runs the game frame by frame and reports its costs. The order of the members matters: the
// window's constructor is given a callback that assigns _libraries, which must exist by then, and
// the application draws through the timed wrapper of the window's renderer. They are destroyed in
// reverse, so the loop and the application go before what they refer to. Launch() comes first, as
// the other steps need a loaded game.
class Probe {
public:
    explicit Probe(const std::string& folder)
        : _dataFolder(folder),
          _window("Probe", [this] { _libraries = App::Application::OpenLibrariesAside(); }),
          _renderer(_window.GetRenderer()),
          _application({_dataFolder, _clock, _renderer, 1}, Settings()),
          _loop(_application, _window) {}

    /// Until a frame without the loading screen has been shown.
    void Launch() {
        // At least one frame has to run before the loading state is asked for.
        do {
            RunFrames(1);
        } while (GameManager::Instance().IsLoading());
        Report("launched", WallTime());
    }

    /// The game saves twice meanwhile.
    void RunSteadily() {
        RunFrames(SteadyFrames);
        // Forgets launching and settling, so that sums and maxima cover the measured frames alone.
        _cost = {};
        const Milliseconds before = ProcessTime();
        RunFrames(SteadyFrames);
        // Counts all threads, whereas own_work and in_renderer concern the main thread, so the
        // three need not add up.
        Report("frame", (ProcessTime() - before) / SteadyFrames);
        Report("own_work", _cost.ownWork / SteadyFrames);
        Report("in_renderer", _cost.inRenderer / SteadyFrames);
        ReportWorstFrame("save");
    }

    void OpenDialogs() {
        for (const char* button : DialogButtons) {
            Tap(button);
            RunFrames(DialogFrames);
            CloseDialog();
        }
        ReportWorstFrame("dialog");
    }

    /// As the claim dialogs do it.
    void ResetForPrestige() {
        // The claim runs inside a timed frame, so its cost counts towards the worst one.
        // Rebuilding is allowed again before that frame's own work begins.
        RunFrame([] {
            GameManager::Instance().BlockRebuildScreens(true);
            BusinessService::Instance().GetAngel().Claim(true);
            GameManager::Instance().BlockRebuildScreens(false);
        });
        RunFrames(DialogFrames);
        CloseDialog();
        ReportWorstFrame("prestige");
    }

private:
    // Takes a plain function pointer, so an action cannot capture anything and reaches the game
    // through its singletons. The wait for the frame comes before the first reading and is not
    // counted.
    void RunFrame(void (*action)()) {
        _loop.WaitForNextFrame();
        const Milliseconds startOnTheClock = WallTime();
        const Milliseconds start = ThreadTime();
        if (!_loop.DeliverEvents()) throw std::runtime_error("the window was closed");
        // Throws away renderer time gathered since the last reading, so that _time covers just the
        // work timed below.
        _renderer.TakeTime();
        const Milliseconds startOfWork = ThreadTime();
        const Milliseconds startOfWorkOnTheClock = WallTime();
        action();
        _loop.Work();
        // Say the thread ran for 6 ms of 7 on the clock, 3 of them in the renderer: 7 - 3 = 4 is
        // its own work. Held up for 5 ms more, the clock would give 9, and the 6 is taken.
        const Milliseconds workOnTheClock = WallTime() - startOfWorkOnTheClock;
        const Milliseconds work = ThreadTime() - startOfWork;
        const Milliseconds inRenderer = _renderer.TakeTime();
        // Neither is less than the processor time of the game's own part: the first holds the renderer's too, the
        // second whatever kept the thread from running outside the renderer.
        _cost.ownWork += std::min(work, workOnTheClock - inRenderer);
        _cost.inRenderer += inRenderer;
        _loop.Present();
        _cost.worstOnMainThread = std::max(_cost.worstOnMainThread, ThreadTime() - start);
        _cost.worstOnTheClock = std::max(_cost.worstOnTheClock, WallTime() - startOnTheClock);
    }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) RunFrame([] {});
    }

    void Tap(const char* path) {
        const Engine::Object* button = Playtest::ScenePaths::Find(path);
        if (button == nullptr) throw std::runtime_error(fmt::format("there is no {}", path));
        // Down and up go out in separate frames, and the centre is worked out anew for each, in
        // case the button has moved in between.
        for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
            _application.Send(PointerEvent{phase, Playtest::Screen::CentreOf(*button)});
            RunFrames(1);
        }
    }

    void CloseDialog() {
        // Checked before closing, so a tap that opened nothing ends the run instead of giving
        // figures for an empty screen.
        if (!UIManager::Instance().IsAnyDialogOpen(DialogType::Container_Dialog)) {
            throw std::runtime_error("a dialog did not open");
        }
        RunFrame([] { UIManager::Instance().CloseTopDialog(); });
        RunFrames(DialogFrames);
    }

    void ReportWorstFrame(const std::string& occasion) {
        Report((occasion + "_thread").c_str(), _cost.worstOnMainThread);
        Report((occasion + "_clock").c_str(), _cost.worstOnTheClock);
        // Clears the sums too, so each occasion starts from zero. Averages have to be reported
        // before this is called.
        _cost = {};
    }

    DataFolder _dataFolder;
    SystemClock _clock;
    std::jthread _libraries;
    Window _window;
    TimedRenderer _renderer;
    App::Application _application;
    App::MainLoop _loop;
    Cost _cost;
};

void Run(const std::string& verb, const std::string& folder) {
    // Returns before a Probe exists, so writing the save opens no window.
    if (verb == "save") return WriteLateSave(folder);
    Probe probe(folder);
    probe.Launch();
    if (verb == "launch") return;
    probe.RunSteadily();
    probe.OpenDialogs();
    probe.ResetForPrestige();
}

}  // namespace

int main(int argc, char** argv) {
    // A failure anywhere in the run unwinds to here, which destroys the Probe and its window
    // before the message is printed.
    try {
        if (argc != 3) throw std::runtime_error("usage: probe save|launch|play DATA_FOLDER");
        Run(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "probe: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
