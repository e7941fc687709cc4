#pragma once

#include <cstdint>
#include <string>

#include "platform/Random.h"
#include "support/game/Game.h"

/// What the tests of this folder share. They run briefly in CI, and at length from tools/shake.sh.
namespace Testing::Shake {

/// The environment's ORLAMUND_SHAKE_SEED, or 1.
std::uint64_t Seed();

/// `inLongRun` if the environment has ORLAMUND_SHAKE_LONG.
int Rounds(int inCi, int inLongRun);

/// Prints what a test got through, for tools/shake.sh to add up.
void Tally(const std::string& what, int count);

/// Four businesses, with the cash for the three that unlock most features. Their tutorials are still to come.
SaveWith MidGame();
/// Everything built and unlocked, with a prestige and the escape within reach.
SaveWith LateGame();

/// Expects no balance of the player below zero.
void ExpectNoDebt();

/// Taps its way out of every video, dialog, tutorial and loading screen, as a player could. Throws if it finds none.
void LeaveEveryDialog(Game& game, Platform::Random& random);

}  // namespace Testing::Shake
