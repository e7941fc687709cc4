#pragma once

#include <iterator>

#include "platform/Random.h"

namespace Playtest {

class Driver;

/// One tap, hold, drag, wait or absence.
void DoSomethingRandom(Driver& driver, Platform::Random& random);

/// There has to be at least one.
template <class Choices>
auto& OneOf(Choices& choices, Platform::Random& random) {
    return choices[random.Range(0, static_cast<int>(std::size(choices)))];
}

}  // namespace Playtest
