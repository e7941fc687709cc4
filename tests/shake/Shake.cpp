/*
 * Gives randomized game tests their seed, their number of rounds, two saved games to start from, a
 * check of the balances and a way back to the play screen. The way back taps one reachable button
 * after another, preferring names that usually close something, until the play screen is in front
 * and usable. Its random choices come from the caller's generator, so they take part in the
 * caller's series.
 */
#include "shake/Shake.h"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/World.h"
#include "foundation/records/UserData.h"
#include "foundation/startup/GameManager.h"
#include "playtest/GameState.h"
#include "playtest/Monkey.h"
#include "ui/dialog/DialogID.h"

namespace Testing::Shake {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;

constexpr int MostTapsToLeave = 400;
constexpr std::string_view WaysOut[] = {"Close", "Cancel", "Collect", "Decline", "Ok", "TapClose"};

// The open dialogs must be exactly these two in this order, so any further dialog means that the
// player is not back yet.
bool IsOnThePlayScreen(const Game& game) {
    const std::vector<int> screens = {static_cast<int>(DialogID::DialogID_UIPlayScreenDialog),
                                      static_cast<int>(DialogID::DialogID_HUDDialog)};
    return !GameManager::Instance().IsLoading() && !Engine::World::Current().IsPaused() &&
           Playtest::GameState::OpenDialogs() == screens && game.CanTap("HeadButton");
}

// Takes the first reachable button with one of the WaysOut names, or else a random one, so that a
// dialog without such a button can still be passed. With no button at all it does nothing, and the
// caller's frames go on.
void TapAWayOut(Game& game, Platform::Random& random) {
    const std::vector<const Engine::Object*> buttons = Playtest::Screen::ReachableButtons();
    if (buttons.empty()) return;
    const auto wayOut = std::ranges::find_if(
        buttons, [](const Engine::Object* button) { return std::ranges::count(WaysOut, button->Name()) > 0; });
    const Engine::Object* button = wayOut != buttons.end() ? *wayOut : Playtest::OneOf(buttons, random);
    game.HoldAt(Playtest::Screen::CentreOf(*button), {});
}

}  // namespace

std::uint64_t Seed() {
    const char* seed = std::getenv("ORLAMUND_SHAKE_SEED");
    // A seed that does not start with a number makes stoull throw.
    return seed ? std::stoull(seed) : 1;
}

int Rounds(int inCi, int inLongRun) {
    // Only the variable's presence counts: even a value of 0 selects the long run.
    return std::getenv("ORLAMUND_SHAKE_LONG") ? inLongRun : inCi;
}

void Tally(const std::string& what, int count) {
    fmt::print("tally {} {}\n", count, what);
}

SaveWith MidGame() {
    SaveWith save = SaveWith().Cash(500, 2).LifetimeCash(20, 3).Diamonds(200);
    save.AutoBusiness(1, 60).AutoBusiness(2, 40).AutoBusiness(3, 24).Business(4, 5);
    return save.And([](UserData& player) {
        UiDisplayer& shown = player.PermanentUserData.UiDisplayer;
        shown.HasShowedGameBeginStory = true;
        for (const int id : {101, 102, 103, 104, 105, 106, 126}) shown.GuideDisplayerData.AddFinishedGuidStepId(id);
    });
}

SaveWith LateGame() {
    SaveWith save = SaveWith().Cash(5, 5).LifetimeCash(900, 5).Officers(2, 1).ClaimTimes(3);
    save.FeaturesUnlocked().TutorialsDone();
    for (int id = 1; id <= 10; ++id) save.AutoBusiness(id, 199);
    return save.Diamonds(3000).GoldTickets(100).CashExpress(5).Gilded(1);
}

void ExpectNoDebt() {
    const UserVariedData& saved = Player().CurrentUserVariedData();
    EXPECT_GE(saved.Cash().number, 0);
    EXPECT_GE(saved.AlreadyGotAngelAmount().number, 0);
    EXPECT_GE(saved.GoldTickets(), 0);
    EXPECT_GE(Player().Coins(), 0);
    EXPECT_GE(Player().CashExpressTimes(), 0);
}

void LeaveEveryDialog(Game& game, Platform::Random& random) {
    // Long frames bring animations and loading to an end in few steps: 400 taps with two frames
    // each cover 200 seconds of game time.
    const Platform::TimeSpan usualFrameTime = game.SetFrameTime(250ms);
    for (int taps = 0; taps < MostTapsToLeave && !IsOnThePlayScreen(game); ++taps) {
        TapAWayOut(game, random);
        game.Step(2);
    }
    // The loop also ends when the taps run out. This wait of no length then turns a missing way
    // out into a failure.
    game.WaitUntil(
        "a way back to the play screen", [&] { return IsOnThePlayScreen(game); }, 0s);
    game.SetFrameTime(usualFrameTime);
}

}  // namespace Testing::Shake
