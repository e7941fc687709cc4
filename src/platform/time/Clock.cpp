/*
 * Gives the time, the uptime and the local offset from the system's clocks, and moves a manual
 * clock by hand.
 */
#include "platform/time/Clock.h"

#include <ctime>

namespace Platform {
namespace {

using namespace std::chrono;

/// Unlike std::chrono::steady_clock, this keeps counting while the machine sleeps.
TimeSpan TimeSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return seconds(now.tv_sec) + floor<TimeSpan>(nanoseconds(now.tv_nsec));
}

}  // namespace

SystemClock::SystemClock() : _start(TimeSinceBoot()) {
    // localtime_r need not load the time zone itself, so it is done once here.
    tzset();
}

DateTime SystemClock::UtcNow() const {
    return floor<TimeSpan>(system_clock::now());
}

TimeSpan SystemClock::Uptime() const {
    return TimeSinceBoot() - _start;
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const {
    // Rounds down before 1970 too: half a second before it becomes -1, not 0.
    const std::time_t moment = floor<seconds>(utc.time_since_epoch()).count();
    std::tm local{};
    if (localtime_r(&moment, &local) == nullptr) return TimeSpan::zero();
    return seconds(local.tm_gmtoff);
}

void ManualClock::Advance(TimeSpan span) {
    // The time may be moved back, but the uptime only grows.
    _now = _now.load() + span;
    if (span > TimeSpan::zero()) _uptime = _uptime.load() + span;
}

}  // namespace Platform
