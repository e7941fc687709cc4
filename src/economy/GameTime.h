#pragma once

#include "foundation/time/TimerService.h"

/// The game clock as the economy uses it. Days are the player's own, in local time.
namespace Velmora::GameTime {

inline DateTime Now() {
    return TimerService::Instance().UtcNow();
}

/// To the nearest millisecond.
TimeSpan Seconds(double seconds);

/// How many midnights lie between `time` and now.
int DaysSince(DateTime time);
DateTime MidnightAfter(DateTime time);

/// Moves the task, or makes one, to fire once at `due`.
void ScheduleAt(TimerHandle& task, DateTime due, TimerTask::Callback callback);
void ScheduleIn(TimerHandle& task, double seconds, TimerTask::Callback callback);

}  // namespace Velmora::GameTime
