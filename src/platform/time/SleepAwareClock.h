#pragma once

#include <mutex>

#include "platform/time/Clock.h"

namespace Platform {

/// A phone warns its apps before it sleeps; a desktop just stops them. This clock makes up for that: when it finds a
/// gap between two readings it stands still at the earlier one, so that the game can be paused as of then and count the
/// gap as an absence.
class SleepAwareClock : public Clock {
public:
    static constexpr TimeSpan LongestGap = std::chrono::seconds(5);

    explicit SleepAwareClock(const Clock& source) : _source(source) {}

    /// Gaps count only while the clock is watching. Either way it catches up with its source.
    void SetWatching(bool watching);

    /// Whether it is standing still before a gap.
    bool HasSlept() const;

    DateTime UtcNow() const override { return Read().utc; }
    TimeSpan Uptime() const override { return Read().uptime; }
    TimeSpan UtcOffset(DateTime utc) const override { return _source.UtcOffset(utc); }

private:
    struct Reading {
        DateTime utc;
        TimeSpan uptime{};
        bool beforeGap = false;
    };

    Reading Read() const;

    const Clock& _source;
    mutable std::mutex _mutex;
    mutable Reading _last;
    bool _watching = false;
};

}  // namespace Platform
