#pragma once

namespace Platform {
class Random;
}

namespace Playtest {

class Driver;

/// One tap, hold, drag, wait or absence.
void DoSomethingRandom(Driver& driver, Platform::Random& random);

}  // namespace Playtest
