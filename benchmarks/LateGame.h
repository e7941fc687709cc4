#pragma once

#include "playtest/Driver.h"

namespace Benchmarks {

/// Past the loading screen and the story, with every business built, managed and 200 customers strong, while every
/// upgrade and manager is still for sale and a week's last check-in reward has been missed.
void PlayUntilLateGame(Playtest::Driver& driver);

}  // namespace Benchmarks
