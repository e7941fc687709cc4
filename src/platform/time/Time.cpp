/*
 * Turns UTC text into a DateTime through strptime, and gives no value for text that does not
 * match.
 */
#include "platform/time/Time.h"

#include <ctime>
#include <string>

namespace Platform {

std::optional<DateTime> ParseUtcTime(std::string_view text) {
    using namespace std::chrono;
    constexpr int FirstCalendarYear = 1900;

    const std::string terminated(text);
    std::tm fields{};
    const char* end = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields);
    if (end == nullptr || *end != '\0') return std::nullopt;

    // strptime accepts day 31 or less in whatever month, so 2027-02-30 gets this far and ok()
    // refuses it.
    const year_month_day date = year(fields.tm_year + FirstCalendarYear) / (fields.tm_mon + 1) / fields.tm_mday;
    if (!date.ok()) return std::nullopt;
    return sys_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec);
}

}  // namespace Platform
