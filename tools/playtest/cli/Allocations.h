#pragma once

#include <cstdint>

namespace Playtest {

/// How often the calling thread has used operator new, which this program replaces in order to count.
std::uint64_t CountAllocations();

}  // namespace Playtest
