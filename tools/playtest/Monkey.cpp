/*
 * Picks one weighted random action, carries it out through the driver and then pauses for a random
 * moment. Everything is drawn from the one generator passed in, so a run can be repeated only
 * while the number and order of the draws stay the same. The frame length chosen at the start
 * holds for the action and its pause.
 */
#include "playtest/Monkey.h"

#include "playtest/Driver.h"
#include "playtest/Screen.h"

namespace Playtest {
namespace {

using namespace std::chrono_literals;
using namespace Platform;

enum class Action { TapButton, TapAnywhere, HoldButton, Drag, Wait, Away };

/// Out of a hundred.
constexpr std::pair<Action, int> Shares[] = {{Action::TapButton, 70}, {Action::TapAnywhere, 7}, {Action::HoldButton, 5},
                                             {Action::Drag, 8},       {Action::Wait, 8},        {Action::Away, 2}};

// The last one is negative and sets the clock back by an hour.
constexpr TimeSpan Absences[] = {2s, 45s, 10min, 3h, 26h, 9 * 24h, -1h};
constexpr TimeSpan LongestHold = 1500ms;
constexpr TimeSpan LongestWait = 4s;

/// The pause after an action is often shorter than a dialog's animation, on purpose.
constexpr TimeSpan LongestPause = 400ms;

/// Mostly slow frames: they get through more play, and more falls into each of them.
constexpr TimeSpan FrameTimes[] = {FrameTime, 100ms, 100ms, 200ms, 200ms, 200ms, 300ms, 300ms, 300ms, 300ms};

// Takes the shares off a roll from 0 to 99 until it falls below zero. A roll of 74 gives 74 - 70 =
// 4, then 4 - 7 = -3, so it means TapAnywhere. The shares have to add up to 100; if they came to
// less, the rest would go to Wait.
Action PickAction(Random& random) {
    int roll = random.Range(0, 100);
    for (const auto& [action, share] : Shares) {
        roll -= share;
        if (roll < 0) return action;
    }
    return Action::Wait;
}

TimeSpan UpTo(TimeSpan longest, Random& random) {
    return std::chrono::floor<TimeSpan>(longest * random.Value());
}

glm::vec2 AnyPixel(Random& random) {
    const glm::vec2 size = Use<Renderer>().Size();
    // Braces evaluate from left to right, so x is always drawn before y.
    return {random.Range(0.0F, size.x), random.Range(0.0F, size.y)};
}

glm::vec2 AnyButton(Random& random) {
    const std::vector<const Engine::Object*> buttons = Screen::ReachableButtons();
    // OneOf needs at least one choice, so a screen without buttons gets a tap anywhere.
    if (buttons.empty()) return AnyPixel(random);
    return Screen::CentreOf(*OneOf(buttons, random));
}

}  // namespace

void DoSomethingRandom(Driver& driver, Random& random) {
    const TimeSpan usualFrameTime = driver.SetFrameTime(OneOf(FrameTimes, random));
    switch (PickAction(random)) {
        case Action::TapButton:
            driver.HoldAt(AnyButton(random), {});
            break;
        case Action::TapAnywhere:
            driver.HoldAt(AnyPixel(random), {});
            break;
        case Action::HoldButton: {
            // Drawn in a statement of its own, because the order in which a call's arguments are
            // evaluated is not fixed and two draws could swap places between compilers. The drag
            // below does the same.
            const glm::vec2 button = AnyButton(random);
            driver.HoldAt(button, UpTo(LongestHold, random));
            break;
        }
        case Action::Drag: {
            const glm::vec2 from = AnyPixel(random);
            driver.DragBetween(from, AnyPixel(random));
            break;
        }
        case Action::Wait:
            driver.Wait(UpTo(LongestWait, random));
            break;
        case Action::Away:
            driver.Away(OneOf(Absences, random));
            break;
    }
    driver.Wait(UpTo(LongestPause, random));
    driver.SetFrameTime(usualFrameTime);
}

}  // namespace Playtest
