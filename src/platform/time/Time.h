#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Platform {

/// A length of time in ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A point in time, UTC unless a name says "local". It counts from 1970-01-01, which is also its default value.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// 0001-01-01 00:00:00, which stands for "never".
inline constexpr DateTime MinDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

/// The last tick of the year 9999.
inline constexpr DateTime MaxDateTime = std::chrono::sys_days(std::chrono::year(10'000) / 1 / 1) - TimeSpan(1);

/// Reads a time written as 2027-01-04T09:00:00Z.
std::optional<DateTime> ParseUtcTime(std::string_view text);

}  // namespace Platform
