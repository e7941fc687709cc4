/*
 * Turns plain bytes into a 64-bit print: FoldPrint takes the data 16 bytes at a time through two
 * chains and lets MixPrint join them. Every step of MixPrint can be undone, so two different
 * values never mix to the same one.
 */
#include "engine/canvas/drawing/DrawKey.h"

#include <bit>

namespace Engine {

std::uint64_t MixPrint(std::uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    value ^= value >> 33;
    return value;
}

/// A word at a time, in two chains that the processor works on side by side.
std::uint64_t FoldPrint(std::uint64_t print, std::span<const std::byte> bytes) {
    constexpr std::uint64_t Odd = 0x9e3779b97f4a7c15ULL;
    constexpr std::uint64_t OtherOdd = 0xc2b2ae3d27d4eb4fULL;
    std::uint64_t first = print;
    std::uint64_t second = ~print;
    size_t at = 0;
    for (; at + 2 * sizeof(std::uint64_t) <= bytes.size(); at += 2 * sizeof(std::uint64_t)) {
        std::uint64_t one = 0;
        std::uint64_t other = 0;
        std::memcpy(&one, bytes.data() + at, sizeof one);
        std::memcpy(&other, bytes.data() + at + sizeof one, sizeof other);
        first = std::rotl((first ^ one) * Odd, 29);
        second = std::rotl((second ^ other) * OtherOdd, 31);
    }
    // The last 0 to 15 bytes, filled up with zeros. The size is mixed in too, since otherwise a
    // tail of zeros would print like a shorter input.
    std::uint64_t rest[2] = {};
    std::memcpy(rest, bytes.data() + at, bytes.size() - at);
    return MixPrint(MixPrint(first ^ rest[0] ^ bytes.size()) ^ second ^ rest[1]);
}

}  // namespace Engine
