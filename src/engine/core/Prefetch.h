#pragma once

#include <cstddef>

namespace Engine {

/// The unit in which the processor fetches memory: what is read together is laid out, and asked for, in these.
inline constexpr size_t CacheLine = 64;

/// Asks for the cache line at `address` ahead of need, where the processor cannot guess it: at the end of a pointer.
/// It reads nothing, so an address of something gone only wastes the request.
inline void Prefetch(const void* address) {
    __builtin_prefetch(address);
}

}  // namespace Engine
