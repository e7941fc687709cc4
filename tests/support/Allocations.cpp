#include "support/Allocations.h"

namespace {

thread_local std::size_t count = 0;

}  // namespace

/// The sanitizers call this for every allocation.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name the sanitizers call.
extern "C" void __sanitizer_malloc_hook(const volatile void* /*block*/, std::size_t /*size*/) {
    ++count;
}

std::size_t Testing::AllocationCount() {
    return count;
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): the name the sanitizers give it.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

std::size_t Testing::AllocatedBytes() {
    return __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes() : 0;
}
