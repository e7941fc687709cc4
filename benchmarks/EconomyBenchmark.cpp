/*
 * Times two parts of the economy without any screen: resuming the businesses after an absence, and
 * finding the largest affordable batch of customers for each. Both benchmarks first create a
 * LateGame, which sets up the services and raises all the businesses, and which has to stay alive
 * for as long as they are used.
 */
#include <benchmark/benchmark.h>

#include "economy/BusinessService.h"
#include "economy/GameTime.h"
#include "economy/Progress.h"
#include "economy/business/Business.h"
#include "economy/business/MultiBuyService.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/DataManager.h"
#include "playtest/Driver.h"
#include "playtest/cli/Allocations.h"

// The economy alone, on the shipped tables.

namespace {

using namespace Velmora;

constexpr int CustomersEach = 200;

/// Every business built and automatic, in a game without screens.
class LateGame {
public:
    // The driver is a member with an initializer, so it is running before this body starts. The
    // player's data and the tables are put in place before the service that is initialized after
    // them.
    LateGame() {
        GameManager::Instance().SetEnabled(false);
        GameManager::Instance().SetUserData(std::make_unique<UserData>());
        DataManager::Instance().Initialize(EventTheme::MainMap);
        BusinessService::Instance().Initialize();
        for (const auto& business : BusinessService::Instance().AllBusinesses()) {
            // Some businesses may be built already, and those are left as they are.
            if (!business->IsBuilt()) business->Build(false);
            business->AddCustomers(CustomersEach, BigNumber(), false);
            business->UnlockAutoCollect();
        }
    }

private:
    Playtest::Driver _driver{{.firstScene = ""}};
};

/// The length of the absence must make no difference.
void ReturnAfter(benchmark::State& state, TimeSpan absence) {
    const LateGame game;
    const DateTime leftAt = GameTime::Now() - absence;
    for (auto _ : state) {
        // Both times are put back before each resume, so that every iteration works through the
        // same absence and not just the moment since the last one.
        Progress().LastActiveInfo.LastActiveTime = leftAt;
        for (const auto& record : Progress().BusinessData()) record->ProductionStartingTime = leftAt;
        BusinessService::Instance().ResumeBusiness();
    }
    // Guards against timing a resume that had nothing to do.
    if (!BusinessService::Instance().GetAwayReward()) state.SkipWithError("nothing was earned");
}

/// The argument is the cash as a power of 1000.
void PriceMaxForTenBusinesses(benchmark::State& state) {
    const LateGame game;
    // The arguments 6 and 30 give 10 to the 18th and 10 to the 90th.
    Player().AddCash(BigNumber(1, static_cast<int>(state.range(0))));

    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = Playtest::CountAllocations();
        for (const auto& business : BusinessService::Instance().AllBusinesses()) {
            CustomerBatch batch = MultiBuyService::FindMax(*business);
            benchmark::DoNotOptimize(batch);
        }
        allocations += Playtest::CountAllocations() - before;
    }
    // The total of all iterations, so a single allocation anywhere shows.
    state.counters["allocations"] = static_cast<double>(allocations);
}

BENCHMARK_CAPTURE(ReturnAfter, AMinute, std::chrono::minutes(1));
BENCHMARK_CAPTURE(ReturnAfter, AYear, std::chrono::years(1));
BENCHMARK(PriceMaxForTenBusinesses)->Arg(6)->Arg(30);

}  // namespace
