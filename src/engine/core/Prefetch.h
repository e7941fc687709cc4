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

/// The same for every cache line that the `size` bytes from `first` touch, wherever they begin in a line.
inline void PrefetchBytes(const void* first, size_t size) {
    const auto* bytes = static_cast<const std::byte*>(first);
    for (size_t offset = 0; offset < size; offset += CacheLine) Prefetch(bytes + offset);
    if (size > 0) Prefetch(bytes + size - 1);
}

}  // namespace Engine
