/*
 * Turns seconds into spans, counts days and finds midnights by the player's local calendar, and
 * sets timers that run from the timer service's present UTC time.
 */
#include "economy/GameTime.h"

#include "platform/time/Clock.h"

namespace Velmora::GameTime {

TimeSpan Seconds(double seconds) {
    return std::chrono::round<std::chrono::milliseconds>(TimeUtils::FromSeconds(seconds));
}

int DaysSince(DateTime time) {
    const auto& clock = Platform::Use<Platform::Clock>();
    return TimeUtils::IntervalDays(clock.ToLocal(Now()), clock.ToLocal(time));
}

DateTime MidnightAfter(DateTime time) {
    const auto& clock = Platform::Use<Platform::Clock>();
    // Goes back to UTC so that the result can be compared with `Now` or passed to `ScheduleAt`.
    return clock.ToUtc(TimeUtils::Tomorrow(clock.ToLocal(time)));
}

void ScheduleAt(TimerHandle& task, DateTime due, TimerTask::Callback callback) {
    TimerService::Instance().AddOrChangeTimerTask(task, Now(), due, std::move(callback));
}

void ScheduleIn(TimerHandle& task, double seconds, TimerTask::Callback callback) {
    ScheduleAt(task, Now() + Seconds(seconds), std::move(callback));
}

}  // namespace Velmora::GameTime
