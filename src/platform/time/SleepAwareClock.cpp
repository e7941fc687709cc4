/*
 * Each query takes a fresh reading of the source and adopts it, but once a gap is found the frozen
 * reading is returned until SetWatching replaces it.
 */
#include "platform/time/SleepAwareClock.h"

namespace Platform {

void SleepAwareClock::SetWatching(bool watching) {
    const std::lock_guard lock(_mutex);
    _watching = watching;
    _last = {_source.UtcNow(), _source.Uptime()};
}

bool SleepAwareClock::HasSlept() const {
    return Read().beforeGap;
}

SleepAwareClock::Reading SleepAwareClock::Read() const {
    const std::lock_guard lock(_mutex);
    const Reading now{_source.UtcNow(), _source.Uptime()};
    if (_watching && now.uptime - _last.uptime > LongestGap) {
        _last.beforeGap = true;
    } else {
        _last = now;
    }
    return _last;
}

}  // namespace Platform
