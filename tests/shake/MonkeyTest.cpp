/*
 * Plays the game at random while the world around it breaks: backend, network, ads, payments,
 * clock and the process itself. A run is a series of random actions with a mishap after each
 * twentieth; then the world is repaired, and the counters on screen must agree with the player's
 * data. The tests differ only in the state from which they start. Nearly all choices come from one
 * seeded generator, so their order is part of what makes a run repeatable.
 */
#include <algorithm>
#include <map>
#include <set>

#include "economy/BusinessService.h"
#include "economy/business/Business.h"
#include "engine/scene/World.h"
#include "playtest/GameState.h"
#include "playtest/Monkey.h"
#include "playtest/ScenePaths.h"
#include "shake/Shake.h"
#include "simulated/ads/AdSimulation.h"
#include "simulated/backend/LocalBackend.h"
#include "simulated/sdk/LocalDevice.h"
#include "simulated/store/SandboxStore.h"
#include "support/game/Game.h"

namespace Testing::Shake {
namespace {

using namespace std::chrono_literals;
using namespace Simulated;
using namespace Velmora;
using Platform::NetworkReachability;
using Platform::Use;
using Playtest::OneOf;

constexpr int ActionsInARun = 200;
// With 200 actions in a run, this makes ten mishaps, the last one right after the final action.
constexpr int ActionsBetweenMishaps = 20;

constexpr AdNetwork Networks[] = {AdNetwork::Admob,      AdNetwork::Applovin, AdNetwork::Facebook,
                                  AdNetwork::IronSource, AdNetwork::Unity,    AdNetwork::Vungle};

// A backend that is down, a lost network, spoiled ads and deferred payments last until the next
// recovery. Silence concerns a coming request. Expired ads, the clock, the time zone and a restart
// are single events, which a recovery does not take back.
enum class Mishap {
    BackendDown,
    BackendSilent,
    Offline,
    AdsFail,
    AdsExpire,
    PaymentsWait,
    ClockSetBack,
    NewTimeZone,
    Quit,
    Recovery
};

// The list from which mishaps are drawn. Recovery fills 4 of the 13 places, so that troubles can
// overlap but the game also gets stretches in which things work.
constexpr Mishap Mishaps[] = {Mishap::BackendDown, Mishap::BackendSilent, Mishap::Offline,      Mishap::AdsFail,
                              Mishap::AdsExpire,   Mishap::PaymentsWait,  Mishap::ClockSetBack, Mishap::NewTimeZone,
                              Mishap::Quit,        Mishap::Recovery,      Mishap::Recovery,     Mishap::Recovery,
                              Mishap::Recovery};

/// Each waits for the client's own time limit, which is real time: the game's frames wait for it too.
constexpr BackendRoutes::Purpose Silences[] = {BackendRoutes::Purpose::SignIn, BackendRoutes::Purpose::Sync,
                                               BackendRoutes::Purpose::Events};

/// Plays at random in a world that keeps going wrong. Nothing of that is worth a warning in the log.
class Monkey : public StrictTest {
protected:
    static Playtest::Options Seeded() { return {.seed = Seed()}; }

    void Shake(Game& game) {
        const int runs = Rounds(2, 17);
        for (int run = 1; run <= runs && !HasFailure(); ++run) {
            SCOPED_TRACE(fmt::format("seed {}, run {}", Seed(), run));
            Run(game);
            // Must come before the check, which has to judge the counters in a world that works
            // again.
            Recover();
            ExpectTrueCounters(game);
        }
        Tally("monkey actions", _actions);
        // The member holds the requests of the games that were quit; the backend in use now adds
        // its own.
        Tally("backend requests left to time out", _requestsHeld + Use<LocalBackend>().RequestsHeld());
        Tally("videos", _videos);
        Tally("purchases", _purchases);
        // Each dialog is reported once with the value 1, however often it was seen, so the tally
        // counts monkeys and not meetings.
        for (const int id : _dialogsSeen) Tally(fmt::format("monkeys that met dialog {:2}", id), 1);
    }

private:
    void Run(Game& game) {
        for (int action = 1; action <= ActionsInARun && !HasFailure(); ++action) {
            Playtest::DoSomethingRandom(game, _random);
            Note();
            ExpectNoDebt();
            // Drawing and mishaps happen only at every twentieth action; the others end here.
            if (action % ActionsBetweenMishaps != 0) continue;
            game.GetApplication().Draw();
            Inflict(OneOf(Mishaps, _random), game);
        }
    }

    void Note() {
        ++_actions;
        for (const int id : Playtest::GameState::OpenDialogs()) _dialogsSeen.insert(id);
        const bool inVideo = Engine::World::Current().IsPaused();
        // Counts the change from not paused to paused. States of no, yes, yes, no, yes after five
        // actions make two videos, as the exchange returns the state before.
        if (!std::exchange(_wasInVideo, inVideo) && inVideo) ++_videos;
        const bool isPaying = Use<SandboxStore>().UnfinishedCount() > 0;
        // Counts in the same way: payments that overlap are one purchase until none is left
        // unfinished.
        if (!std::exchange(_wasPaying, isPaying) && isPaying) ++_purchases;
    }

    void Inflict(Mishap mishap, Game& game) {
        switch (mishap) {
            case Mishap::BackendDown:
                return Use<LocalBackend>().SetDown(true);
            case Mishap::BackendSilent:
                return Use<LocalBackend>().StallNext(OneOf(Silences, _random));
            case Mishap::Offline:
                Use<LocalDevice>().network = NetworkReachability::NotReachable;
                return;
            case Mishap::AdsFail:
                return SpoilTheAds();
            case Mishap::AdsExpire:
                return Use<AdSimulation>().ExpireLoadedAds();
            case Mishap::PaymentsWait:
                return Use<SandboxStore>().SetDeferring(true);
            case Mishap::ClockSetBack:
                // By up to about 3000 minutes, some two days, so that stored times may lie in the
                // future.
                return game.Clock().Advance(-_random.Range(1, 3000) * 1min);
            case Mishap::NewTimeZone:
                return game.Clock().SetUtcOffset(_random.Range(-12, 15) * 1h);
            case Mishap::Quit:
                // Saved before the restart, which brings a new backend whose count begins afresh.
                _requestsHeld += Use<LocalBackend>().RequestsHeld();
                // A negative time away means that the game comes back up to an hour before it was
                // quit.
                return game.Restart(_random.Range(-60, 1800) * 1min);
            case Mishap::Recovery:
                return Recover();
        }
    }

    void SpoilTheAds() {
        using Load = AdSimulation::LoadOutcome;
        using Show = AdSimulation::ShowOutcome;
        // Fill stands here twice, so that half of the entries let an ad load and the show outcomes
        // get their turn.
        constexpr Load Loads[] = {Load::Fill, Load::Fill, Load::NoFill, Load::Hang};
        constexpr Show Shows[] = {Show::Play, Show::Fail, Show::FailAfterStart, Show::Hang, Show::CloseEarly};
        for (const AdNetwork network : Networks) {
            // Braces evaluate their elements from left to right. The load is therefore drawn
            // before the show, which keeps the sequence of a seed the same.
            Use<AdSimulation>().ScriptOf(network) = {OneOf(Loads, _random), OneOf(Shows, _random)};
        }
    }

    static void Recover() {
        Use<LocalBackend>().SetDown(false);
        Use<LocalBackend>().EndStalls();
        Use<LocalDevice>().network = NetworkReachability::ReachableViaLocalAreaNetwork;
        Use<SandboxStore>().SetDeferring(false);
        // An empty script takes back whatever was set for that network. The clock and the time
        // zone stay as the mishaps left them.
        for (const AdNetwork network : Networks) Use<AdSimulation>().ScriptOf(network) = {};
    }

    /// What each counter should say, by its path from the top of the scene.
    static std::map<std::string, std::string> RealAmounts() {
        const std::string hud = "Canvas/HUDContainer/MainHUDDialog(Clone)/";
        const std::string top = hud + "MainTopLayer/MainTopForeground/";
        const UserVariedData& saved = Player().CurrentUserVariedData();
        std::map<std::string, std::string> amounts = {
            {top + "MoneyBar/Cash", saved.Cash().ToString()},
            {top + "DiamondBar/Label", std::to_string(Player().Coins())},
            {top + "GildCoinBar/Label", std::to_string(saved.GoldTickets())},
            {hud + "MainSideLayer/SideButtons/CashExpressButton(Clone)/Caption",
             std::to_string(Player().CashExpressTimes())}};
        for (const auto& business : BusinessService::Instance().AllBusinesses()) {
            const std::string bars = fmt::format(
                "Canvas/ScreenContainer/UIPlayScreenDialog(Clone)/IndustryGrid/Viewport/Content/{}/Open/Bars",
                business->BusinessId());
            // The bar shows either the revenue per second or that of one production, so the
            // expected text must follow the same switch.
            const bool perSecond = business->CanShowCashPerSec();
            amounts[bars + "/Customers/Label"] = std::to_string(business->CustomerCount());
            amounts[bars + "/Production/Label"] =
                (perSecond ? business->PerSecRevenueAnyTime() : business->ProductionRevenue()).ToString();
        }
        return amounts;
    }

    /// Each counter that is missing, or on screen and differs from the real amount. One that is hidden (a locked
    /// business, a row scrolled away) says nothing now.
    static std::string FalseCounters() {
        std::string report;
        const std::vector<Playtest::Screen::ShownText> texts = Playtest::Screen::Texts();
        for (const auto& [path, real] : RealAmounts()) {
            const Engine::Object* counter = Engine::World::Current().Find(path);
            // A path that leads nowhere is reported too. Otherwise a renamed object would quietly
            // take its counter out of the test.
            if (counter == nullptr) {
                report += fmt::format("There is no {}. ", path);
                continue;
            }
            if (!counter->ActiveInHierarchy()) continue;
            const std::string place = Playtest::ScenePaths::Of(*counter);
            // The text may belong to the counter or to an object beneath it, hence the comparison
            // by prefix. If no shown text matches, the counter is off the screen and is passed
            // over.
            const auto shown =
                std::ranges::find_if(texts, [&](const auto& text) { return text.path.starts_with(place); });
            if (shown == texts.end() || AmountIn(shown->text) == real) continue;
            report += fmt::format("{} shows {} for {}. ", path, shown->text, real);
        }
        return report;
    }

    /// Loot gets some seconds to land, in which more dialogs may open.
    void ExpectTrueCounters(Game& game) {
        LeaveEveryDialog(game, _random);
        // Up to ten tries a second apart, which end as soon as all counters agree. The real
        // amounts are read afresh each time, since the business goes on earning.
        for (int seconds = 0; seconds < 10 && !FalseCounters().empty(); ++seconds) {
            game.Wait(1s);
            LeaveEveryDialog(game, _random);
        }
        // Hidden counters are not compared, so with the whole display gone the report would be
        // empty. This makes sure that at least the cash is there to be seen.
        EXPECT_TRUE(game.IsActive("MainTopForeground/MoneyBar/Cash"));
        EXPECT_EQ(FalseCounters(), "");
    }

    Platform::Random _random{Seed()};
    std::set<int> _dialogsSeen;
    int _actions = 0;
    int _videos = 0;
    int _purchases = 0;
    int _requestsHeld = 0;
    bool _wasInVideo = false;
    bool _wasPaying = false;
};

TEST_F(Monkey, FromAFirstStart) {
    Game game(Seeded());
    Shake(game);
}

TEST_F(Monkey, FromTheMiddleOfTheGame) {
    Game game(MidGame(), Seeded());
    Shake(game);
}

TEST_F(Monkey, FromALateSave) {
    Game game(LateGame(), Seeded());
    Shake(game);
}

}  // namespace
}  // namespace Testing::Shake
