#pragma once

#include <cmath>
#include <concepts>
#include <limits>

// The ways in which a double becomes an integer. Each stops at the limits of the integer type and gives 0 for NaN,
// where a plain cast would be undefined. For 64 bits, name the type: `FloorToInt<std::int64_t>(seconds)`.

namespace Velmora {

/// Rounds towards zero.
template <std::signed_integral Integer = int>
Integer TruncateToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

template <std::signed_integral Integer = int>
Integer FloorToInt(double value) {
    return TruncateToInt<Integer>(std::floor(value));
}

template <std::signed_integral Integer = int>
Integer CeilToInt(double value) {
    return TruncateToInt<Integer>(std::ceil(value));
}

/// Rounds to the nearest integer, halves to the even one: 2.5 gives 2, 3.5 gives 4.
template <std::signed_integral Integer = int>
Integer RoundToInt(double value) {
    return TruncateToInt<Integer>(std::nearbyint(value));
}

}  // namespace Velmora
