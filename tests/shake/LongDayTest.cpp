/*
 * Plays one late game through many prestige resets and checks that nothing accumulates. In each
 * life the test builds and upgrades everything, opens a number of dialogs, waits out the rest of
 * the time and resets through the real dialogs. A census taken after each reset counts objects,
 * subscriptions, routines, timers and allocated bytes. At the end the late counts are held against
 * the early ones, with some slack for the bytes alone.
 */
#include <algorithm>

#include "economy/BusinessService.h"
#include "economy/business/Business.h"
#include "economy/prestige/Angel.h"
#include "foundation/time/TimerService.h"
#include "shake/Shake.h"
#include "support/Allocations.h"
#include "support/game/Moves.h"

namespace Testing::Shake {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;

/// For what is bounded but slow to fill, such as the pictures of letters and the lists of recent events.
constexpr size_t SpareBytes = 200'000;

/// Whatever could pile up.
struct Census {
    // The initializers do the counting, so a census shows the moment at which it is constructed.
    size_t objects = Engine::World::Current().Root().CountObjects();
    size_t subscriptions = Engine::Subscription::LiveCount();
    size_t routines = Engine::RoutineRunner::LiveCount();
    size_t timers = TimerService::Instance().TaskCount();
    size_t bytes = AllocatedBytes();
};

/// Offers come and go, and caches fill early in the day, so the lowest of its last quarter is held against the
/// highest of its first half.
void ExpectNoGrowth(std::span<const Census> counts, size_t Census::*what, const char* name, size_t slack = 0) {
    // With 20 resets, the lowest of the last 5 may not exceed the highest of the first 10. A brief
    // peak late in the day is thus forgiven, while a steady leak lifts even the lowest late count.
    // With 4 resets it is the last one against the first two.
    const size_t half = counts.size() / 2;
    const size_t mostEarly = std::ranges::max(counts.first(half), {}, what).*what;
    const size_t leastLate = std::ranges::min(counts.last(half / 2), {}, what).*what;
    EXPECT_LE(leastLate, mostEarly + slack) << name;
}

class LongDay : public StrictTest {
protected:
    /// From one prestige reset to the next.
    void Live(Platform::TimeSpan length) {
        // Fixed before the taps, so that the seconds spent in dialogs come off the wait below
        // instead of making the life longer.
        const Platform::TimeSpan end = game.Clock().Uptime() + length;
        BuildEverything();
        for (const char* button : {"ManagerButton", "UpgradeButton", "BreakpointButton", "DiamondBar", "HeadButton"}) {
            // A dialog that is still open could cover the button tapped next.
            LeaveEveryDialog(game, _random);
            game.Tap(button);
            game.Wait(1s);
            game.GetApplication().Draw();
        }
        game.Wait(end - game.Clock().Uptime());
        Prestige();
    }

    Game game{LateGame(), {.seed = Seed()}};

private:
    static void BuildEverything() {
        // Multiplies a clone, so that the history of earned cash is not itself changed by the sum.
        Player().AddCash(Player().PermanentUserData.HistoryObtainedCash().Clone().Times(5));
        for (const auto& business : BusinessService::Instance().AllBusinesses()) {
            if (!business->IsBuilt()) business->Build(false);
            business->AddCustomers(50, {}, false);
            business->UnlockAutoCollect();
        }
        BusinessService::Instance().UpgradeAll(CostType::Cash);
    }

    void Prestige() {
        LeaveEveryDialog(game, _random);
        // Each tap leads to the dialog that the next line names, so the order is fixed.
        game.Tap("ClaimButton");
        game.Tap("UIAngelDialog/Content/Unlocked/Claim");
        game.Tap("UIClaimInfoDialog/Content/Reset");
        WatchVideo(game, "UIClaimConfirmDialog/Content/Watch");
        game.Tap("UIBribeSuccessDialog/Content/Ok");
        game.Wait(5s);
        LeaveEveryDialog(game, _random);
    }

    Platform::Random _random{Seed()};
};

TEST_F(LongDay, NothingGrowsFromOnePrestigeResetToTheNext) {
    const int resets = Rounds(4, 20);
    const Platform::TimeSpan life = Rounds(1, 72) * 1min;
    const int claimsBefore = BusinessService::Instance().GetAngel().ClaimTimes();
    game.SetFrameTime(300ms);

    std::vector<Census> counts;
    for (int reset = 1; reset <= resets; ++reset) {
        Live(life);
        // Constructs the census in place, and so counts here, after the reset and its dialogs are
        // over.
        const Census& now = counts.emplace_back();
        fmt::print("After reset {:2}: {} objects, {} subscriptions, {} routines, {} timers, {} bytes\n", reset,
                   now.objects, now.subscriptions, now.routines, now.timers, now.bytes);
    }
    // Proves that each round of taps ended in a real reset. Without this, a chain of dialogs that
    // broke off would leave the comparisons below with little meaning.
    EXPECT_EQ(BusinessService::Instance().GetAngel().ClaimTimes(), claimsBefore + resets);
    ExpectNoGrowth(counts, &Census::objects, "objects");
    ExpectNoGrowth(counts, &Census::subscriptions, "subscriptions");
    ExpectNoGrowth(counts, &Census::routines, "routines");
    ExpectNoGrowth(counts, &Census::timers, "timers");
    ExpectNoGrowth(counts, &Census::bytes, "bytes", SpareBytes);
    Tally("prestige resets", resets);
}

}  // namespace
}  // namespace Testing::Shake
