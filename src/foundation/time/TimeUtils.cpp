/*
 * Converts between clock readings, spans, calendar days and the text of the save file. Numbers
 * that come in as doubles are clamped, in SpanOf or in the split of TimestampToDateTime, before
 * they take part in date arithmetic. The day functions compare through DateOf, and ParseInvariant
 * accepts just what ToInvariantText can write.
 */
#include "foundation/time/TimeUtils.h"

#include <algorithm>

#include <fmt/core.h>

#include "foundation/numbers/Rounding.h"
#include "platform/time/Clock.h"

namespace Velmora::TimeUtils {
namespace {

namespace chrono = std::chrono;

constexpr TimeSpan LongestSpan = chrono::years(10'000);

chrono::sys_days DateOf(DateTime time) {
    // Floor rather than truncation keeps times before the epoch on their own day: 23:00 on 31
    // December 1969 stays there instead of moving to 1 January 1970.
    return chrono::floor<chrono::days>(time);
}

DateTime WithinCalendar(DateTime time) {
    return std::clamp(time, MinDateTime, Platform::MaxDateTime);
}

template <typename Unit>
TimeSpan SpanOf(double count) {
    const double ticks = count * static_cast<double>(TimeSpan(Unit(1)).count());
    return std::clamp(TimeSpan(RoundToInt<std::int64_t>(ticks)), -LongestSpan, LongestSpan);
}

}  // namespace

DateTime TimestampToDateTime(double milliseconds) {
    // Today's tick count is too long for a double, so the whole milliseconds are converted as an integer.
    const std::int64_t limit = chrono::floor<chrono::milliseconds>(LongestSpan).count();
    const std::int64_t whole = std::clamp(TruncateToInt<std::int64_t>(milliseconds), -limit, limit);
    // 1500.25 splits into 1500 whole milliseconds and 0.25. For an input past the limit the rest
    // is clamped as well, and WithinCalendar then bounds the sum.
    const TimeSpan fraction = SpanOf<chrono::milliseconds>(milliseconds - static_cast<double>(whole));
    return WithinCalendar(Epoch + chrono::milliseconds(whole) + fraction);
}

std::int64_t GetTimestamp() {
    return chrono::duration_cast<chrono::milliseconds>(Platform::Use<Platform::Clock>().UtcNow() - Epoch).count();
}

TimeSpan FromSeconds(double seconds) {
    return SpanOf<chrono::seconds>(seconds);
}

double TotalSeconds(TimeSpan span) {
    return chrono::duration<double>(span).count();
}

double TotalMilliseconds(TimeSpan span) {
    return chrono::duration<double, std::milli>(span).count();
}

bool IsSameDay(DateTime first, DateTime second) {
    return DateOf(first) == DateOf(second);
}

DateTime Tomorrow(DateTime utcNow) {
    return DateOf(utcNow) + chrono::days(1);
}

int IntervalDays(DateTime futureDay, DateTime pastDay) {
    return static_cast<int>((DateOf(futureDay) - DateOf(pastDay)).count());
}

std::string ToInvariantString(DateTime time) {
    return std::string(ToInvariantText(time));
}

InvariantText ToInvariantText(DateTime time) {
    time = WithinCalendar(time);
    const chrono::year_month_day date(DateOf(time));
    const chrono::hh_mm_ss timeOfDay(time - DateOf(time));
    InvariantText text;
    // The size reported is that of the untruncated text, so it holds only while the text fits the
    // buffer: with a four-digit year it takes 19 of 24 characters.
    text.size = fmt::format_to_n(text.characters.data(), text.characters.size(), "{:02}/{:02}/{:04} {:02}:{:02}:{:02}",
                                 static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                 static_cast<int>(date.year()), timeOfDay.hours().count(), timeOfDay.minutes().count(),
                                 timeOfDay.seconds().count())
                    .size;
    return text;
}

std::optional<DateTime> ParseInvariant(std::string_view text) {
    constexpr std::string_view Form = "MM/dd/yyyy HH:mm:ss";
    if (text.size() != Form.size()) return std::nullopt;

    const auto field = [&](std::string_view name) { return text.substr(Form.find(name), name.size()); };
    // "12/31/2026 23:59:59" is rearranged to "2026-12-31T23:59:59Z" here.
    const std::optional<DateTime> time =
        Platform::ParseUtcTime(fmt::format("{}-{}-{}T{}Z", field("yyyy"), field("MM"), field("dd"), field("HH:mm:ss")));
    // Writing the time back and comparing rejects text of the right length with other separators,
    // such as "12-31-2026 23:59:59".
    return time && ToInvariantString(*time) == text ? time : std::nullopt;
}

}  // namespace Velmora::TimeUtils
