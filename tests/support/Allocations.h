#pragma once

#include <cstddef>

namespace Testing {

/// How often this thread has allocated so far. It relies on the sanitizers, and stays 0 without them.
std::size_t AllocationCount();

}  // namespace Testing
