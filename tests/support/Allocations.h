#pragma once

#include <cstddef>

namespace Testing {

/// How often this thread has allocated so far. It relies on the sanitizers, and stays 0 without them.
std::size_t AllocationCount();

/// What all threads hold on the heap now. It is 0 without the sanitizers too.
std::size_t AllocatedBytes();

}  // namespace Testing
