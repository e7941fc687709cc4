/*
 * Advances one atomic counter and scrambles it into 64 bits, which the other methods shape into
 * fractions, ranges and identifiers, so the order of calls decides what each one gets.
 */
#include "platform/Random.h"

#include <limits>
#include <random>

#include <fmt/core.h>

namespace Platform {

std::uint64_t Random::FreshSeed() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

// SplitMix64: its state is one counter, so it needs no lock.
std::uint64_t Random::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

double Random::Value() {
    constexpr int Digits = std::numeric_limits<double>::digits;
    // A double holds 53 bits exactly, so the largest result is (2^53 - 1) / 2^53; more bits could
    // round up to 1.
    return static_cast<double>(Next() >> (64 - Digits)) / static_cast<double>(std::uint64_t{1} << Digits);
}

int Random::Range(int min, int max) {
    // An empty range takes no draw and leaves the sequence where it was.
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
    return static_cast<float>(min + Value() * (static_cast<double>(max) - min));
}

std::string Random::Uuid() {
    constexpr int VersionDigit = 12;
    constexpr int VariantDigit = 16;

    std::string text = fmt::format("{:016x}", Next());
    text += fmt::format("{:016x}", Next());
    text[VersionDigit] = '4';
    text[VariantDigit] = "89ab"[Range(0, 4)];
    // From the back, so that the positions still to come do not shift.
    for (const int position : {20, 16, 12, 8}) text.insert(position, 1, '-');
    return text;
}

}  // namespace Platform
