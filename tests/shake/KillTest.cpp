/*
 * Kills the game again and again, and checks after each kill that the save loads and is recent
 * enough. Each game is a forked child that plays at random until SIGKILL ends it, either at a
 * chosen step of a file write or at a random moment after a chosen frame. Through shared memory
 * the child reports how much cash the save must hold by now, and the parent compares that with the
 * file. The folder and the start time pass from one game to the next, so damage would carry over.
 */
#include <csignal>
#include <deque>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Time.h"
#include "engine/fields/Json.h"
#include "foundation/save/CryptographyExtension.h"
#include "foundation/startup/GameManager.h"
#include "platform/storage/Files.h"
#include "playtest/Monkey.h"
#include "shake/Shake.h"

namespace Testing::Shake {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;
namespace Files = Platform::Files;

constexpr double SecondsBetweenSaves = 3;
constexpr int LatestFrame = 400;
constexpr int LatestWriteStep = 60;

/// What the game tells its killer, in memory that both processes see.
struct Progress {
    std::atomic<int> frames = 0;
    /// All the cash earned until one save interval ago. It grows all the time, so it dates a save.
    std::atomic<double> dueNumber = 0;
    std::atomic<int> dueUnits = 0;
};

/// Keeps `Progress` up to date from within the game.
class Reporter : public Engine::Tracked {
public:
    explicit Reporter(Progress& progress) : _progress(progress) {
        // The driver lets the last frame's write finish before the next frame begins.
        Engine::World::Current().OnFrameBegin.Subscribe(*this, [this] { Publish(); });
        // The amount is recorded at the end of a frame but published only at the start of a later
        // one, when the writes of the frame before are done.
        Engine::World::Current().OnFrameEnd.Subscribe(*this, [this] { Record(); });
    }

private:
    struct Moment {
        double seconds;
        BigNumber earned;
    };

    void Record() {
        // Until then there may be no player to ask for the cash.
        if (!GameManager::Instance().IsInitialized()) return;
        _moments.push_back({Engine::Time::Now(), Player().PermanentUserData.HistoryObtainedCash()});
    }

    void Publish() {
        ++_progress.frames;
        // Publishes each moment more than an interval older than the newest, and drops it. With
        // moments at 10, 12 and 13.5 seconds the limit is 10.5: the one at 10 becomes the amount
        // due, the other two wait.
        while (!_moments.empty() && _moments.front().seconds < _moments.back().seconds - SecondsBetweenSaves) {
            // In this order a kill between the two can only understate the amount.
            _progress.dueNumber = _moments.front().earned.number;
            _progress.dueUnits = _moments.front().earned.units;
            _moments.pop_front();
        }
    }

    Progress& _progress;
    std::deque<Moment> _moments;
};

/// Each game runs in a process of its own, on whatever the one before it left in the data folder.
class Kills : public StrictTest {
protected:
    Kills() { LateGame().WriteTo(_folder.Path()); }
    ~Kills() override { munmap(_shared, sizeof(Progress)); }

    void KillSoonAfterFrame(int frame) {
        // The second condition ends the wait if the game gives up before it reaches the frame.
        const pid_t game = Start([](Files::Step, const std::string&) {});
        while (_progress->frames < frame && !HasEnded(game)) std::this_thread::sleep_for(1ms);
        // Up to about 5 milliseconds more, so that the kill can fall anywhere within a frame.
        std::this_thread::sleep_for(random.Range(0, 5000) * 1us);
        kill(game, SIGKILL);
        ExpectKilled(game);
    }

    /// Writes are so brief that a kill from outside would seldom hit one.
    void KillAtWriteStep(int step) {
        // With a step of 2, two steps pass and the third kills. The child counts down its own
        // copy, as fork duplicates the stack that the hook refers to.
        std::atomic<int> stepsLeft = step;
        ExpectKilled(Start([&](Files::Step, const std::string&) {
            if (stepsLeft-- == 0) raise(SIGKILL);
        }));
    }

    void ExpectARecentSave() {
        UserData saved;
        // A save that is torn or cannot be read makes this throw, which fails the test before any
        // amount is compared.
        const std::string text = CryptographyExtension::DecryptWithAES(Files::Read(_folder / "local_user_data"));
        Engine::ReadJsonText(text, Engine::Field(saved));
        const BigNumber earned = saved.PermanentUserData.HistoryObtainedCash();
        const BigNumber due(_progress->dueNumber, _progress->dueUnits);
        EXPECT_TRUE(earned >= due) << earned.ToString() << " is saved, of " << due.ToString();
        // The next game starts a minute after the last save, so that its clock never runs behind
        // what is stored.
        _nextStart = Platform::DateTime(saved.LastStoreTimestamp() * 1ms) + 1min;
    }

    Platform::Random random{Seed()};

private:
    using StepHook = decltype(Files::Monitor::beforeStep);

    pid_t Start(StepHook beforeStep) {
        // Sets the counters in the shared memory back to zero. This must happen before the fork,
        // or the parent could still see the frames of the game before.
        _progress = new (_shared) Progress;
        // Drawn in the parent, whose generator moves on. Drawn in the child, the change would be
        // lost with it.
        const std::uint64_t seed = random.Next();
        // Text still in the buffers would be copied by the fork and could be printed by both
        // processes.
        std::fflush(nullptr);
        const pid_t game = fork();
        if (game < 0) throw std::system_error(errno, std::generic_category(), "cannot start the game");
        if (game > 0) return game;

        // The child plays without end, so it must not outlive a test that dies.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        try {
            PlayUntilKilled(seed, std::move(beforeStep));
        } catch (const std::exception& failure) {
            // No exception may leave the child's branch, or the child would go on as a second copy
            // of the test program.
            GiveUp(failure.what());
        }
    }

    [[noreturn]] void PlayUntilKilled(std::uint64_t seed, StepHook beforeStep) {
        const Platform::Log::Observer strict([](Platform::Log::Level level, std::string_view text) {
            if (level != Platform::Log::Level::Info) GiveUp(text);
        });
        Files::Monitor monitor{std::move(beforeStep)};
        const Platform::Provider<Files::Monitor> monitored(monitor);
        const Platform::DateTime start = std::max(_nextStart, Platform::ManualClock::DefaultStart);
        Playtest::Driver game({.dataFolder = _folder.Path(), .seed = seed, .start = start});
        const Reporter reporter(*_progress);
        while (true) game.Monkey(1);
    }

    [[noreturn]] static void GiveUp(std::string_view reason) {
        fmt::print(stderr, "The game failed: {}\n", reason);
        // Ends the child at once, without the exit handlers and destructors that it inherited from
        // the test program.
        _exit(EXIT_FAILURE);
    }

    static bool HasEnded(pid_t game) {
        siginfo_t ending{};
        // WNOWAIT leaves the ended child to be collected, so that the waitpid in ExpectKilled
        // still gets its status. If it has not ended, the zeroed si_pid stays 0.
        waitid(P_PID, game, &ending, WEXITED | WNOHANG | WNOWAIT);
        return ending.si_pid == game;
    }

    static void ExpectKilled(pid_t game) {
        int status = 0;
        waitpid(game, &status, 0);
        // A game that gave up has exited with a code instead of dying from the signal, so its
        // failure shows here.
        EXPECT_PRED1(testing::KilledBySignal(SIGKILL), status);
    }

    Platform::Provided<Platform::Settings> _forTheKey;
    Platform::TemporaryFolder _folder;
    Platform::DateTime _nextStart = Platform::ManualClock::DefaultStart;
    // Shared and anonymous, so the parent and each forked child see the same pages without a file.
    void* _shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Progress* _progress = nullptr;
};

TEST_F(Kills, TheSaveAlwaysLoadsAndIsAtMostOneIntervalOld) {
    int kills = 0;
    for (; kills < Rounds(4, 10) && !HasFailure(); ++kills) {
        SCOPED_TRACE(fmt::format("seed {}, kill {}", Seed(), kills + 1));
        if (kills % 2 == 0) {
            KillAtWriteStep(random.Range(0, LatestWriteStep));
        } else {
            KillSoonAfterFrame(random.Range(0, LatestFrame));
        }
        ExpectARecentSave();
    }
    Tally("kills", kills);
}

}  // namespace
}  // namespace Testing::Shake
