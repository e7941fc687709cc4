#pragma once

#include <atomic>

#include "platform/Service.h"
#include "platform/time/Time.h"

namespace Platform {

/// The device's clock and time zone. A service; any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    /// What the device believes the time to be. The player can set it, so it may jump either way.
    virtual DateTime UtcNow() const = 0;

    /// Time since the clock was made, the machine's sleep included. It never goes back.
    virtual TimeSpan Uptime() const = 0;

    /// How far local time is ahead of UTC at that moment.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;

    DateTime ToLocal(DateTime utc) const { return utc + UtcOffset(utc); }
    DateTime ToUtc(DateTime local) const { return local - UtcOffset(local - UtcOffset(local)); }
    DateTime LocalNow() const { return ToLocal(UtcNow()); }
};

/// The machine's own clock.
class SystemClock : public Clock {
public:
    SystemClock();

    DateTime UtcNow() const override;
    TimeSpan Uptime() const override;
    TimeSpan UtcOffset(DateTime utc) const override;

private:
    TimeSpan _start;
};

/// A clock that moves only when told to. Its time zone starts as UTC.
class ManualClock : public Clock {
public:
    /// A Monday morning.
    static constexpr DateTime DefaultStart =
        std::chrono::sys_days(std::chrono::year(2027) / 1 / 4) + std::chrono::hours(9);

    explicit ManualClock(DateTime start = DefaultStart) : _now(start) {}

    DateTime UtcNow() const override { return _now; }
    TimeSpan Uptime() const override { return _uptime; }
    TimeSpan UtcOffset(DateTime) const override { return _utcOffset; }

    /// Lets time pass. A negative span sets the clock back and leaves the uptime alone.
    void Advance(TimeSpan span);

    /// Sets the clock as a player would: no time passes.
    void Set(DateTime utc) { _now = utc; }
    void SetUtcOffset(TimeSpan offset) { _utcOffset = offset; }

private:
    std::atomic<DateTime> _now;
    std::atomic<TimeSpan> _uptime = TimeSpan::zero();
    std::atomic<TimeSpan> _utcOffset = TimeSpan::zero();
};

}  // namespace Platform
