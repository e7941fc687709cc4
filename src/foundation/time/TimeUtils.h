#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/Time.h"

namespace Velmora {

using Platform::DateTime;
using Platform::MinDateTime;
using Platform::TimeSpan;

/// Time stamps, spans and calendar days. The day functions take their arguments as they are: for the player's own
/// days, convert with Platform::Clock::ToLocal first.
namespace TimeUtils {

inline constexpr DateTime Epoch{};

/// Stops at the ends of the calendar.
DateTime TimestampToDateTime(double milliseconds);
/// Whole milliseconds from the epoch to the device's time.
std::int64_t GetTimestamp();

/// To the nearest tick. It stops at 10,000 years either way, so adding it to a date cannot overflow.
TimeSpan FromSeconds(double seconds);
double TotalSeconds(TimeSpan span);
double TotalMilliseconds(TimeSpan span);

bool IsSameDay(DateTime first, DateTime second);
/// 00:00 of the next day.
DateTime Tomorrow(DateTime utcNow);
/// Days between two dates, whatever their times of day.
int IntervalDays(DateTime futureDay, DateTime pastDay);

/// The form of the save file, "12/31/2026 23:59:59". It drops the fraction of the second.
std::string ToInvariantString(DateTime time);

/// The same text in a buffer of its own, so that a save can write it without allocating.
struct InvariantText {
    std::array<char, 24> characters{};
    size_t size = 0;

    operator std::string_view() const { return {characters.data(), size}; }
};
InvariantText ToInvariantText(DateTime time);

std::optional<DateTime> ParseInvariant(std::string_view text);

}  // namespace TimeUtils
}  // namespace Velmora
