#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/scene/MonoSingleton.h"
#include "foundation/time/TimerTask.h"

namespace Velmora {

/// The game's clock, which follows the backend's rather than the device's, and the schedule of callbacks on it.
///
/// A task may fire late, never early. Those that are due fire once a frame, by due time and then in the order in which
/// they were scheduled. A repeating task's next period starts at its last due time, so it does not drift, and one that
/// has fallen behind fires every frame until it has caught up. A task that a callback schedules waits for the next
/// frame at least; one that a callback cancels or moves does not fire in that frame.
class TimerService : public Engine::MonoSingleton<TimerService> {
public:
    using TimerTask = Velmora::TimerTask;
    using SyncCallback = std::function<void(bool succeeded)>;

    static constexpr TimeSpan MAX_PAUSE_TIME = std::chrono::hours(24);
    static constexpr TimeSpan MIN_PAUSE_TIME = std::chrono::minutes(-5);
    static constexpr int VAILD_OFFSET_TIME_IN_SECONDS = 600;
    static constexpr int SYNC_SERVER_TIME_INTERVAL_IN_SECONDS = 300;
    static constexpr int HourToSecond = 3600;

    /// The server's time at the start of this frame. Game rules read this, never the device's clock.
    DateTime UtcNow() const { return _currentLocalTime - _serverOffset; }

    /// Keep the handle: the task ends with it.
    [[nodiscard]] TimerHandle AddTimerTask(DateTime initialTime, DateTime scheduledTime, TimerTask::Callback callback,
                                           bool repetitive = false);
    /// Schedules the task anew, also after it has fired or was cancelled. Does nothing for an empty handle.
    TimerHandle ChangeTimerTask(const TimerHandle& task, DateTime initialTime, DateTime scheduledTime,
                                TimerTask::Callback callback, bool repetitive = false);
    /// Changes the task that `task` holds, or adds one and keeps it there.
    void AddOrChangeTimerTask(TimerHandle& task, DateTime initialTime, DateTime scheduledTime,
                              TimerTask::Callback callback, bool repetitive = false);

    /// Both say whether the task was on the schedule.
    bool RemoveTimerTask(TimerTask& task);
    bool CancelTimerTask(const TimerHandle& task) { return task && RemoveTimerTask(*task); }
    /// Also ends every task's pause, so that each runs when its owner schedules it again.
    void CancelAllTimerTask();

    /// A paused task never falls due. Both do nothing for an empty handle or a finished task.
    void PauseTimerTask(const TimerHandle& task);
    /// Moves the task later by the time for which it was paused.
    void ResumeTimerTask(const TimerHandle& task);

    /// The number of tasks on the schedule, for finding leaks.
    std::size_t TaskCount() const;

    /// Whether an answer to a request made at that uptime of the device has lain so long, over a pause, that the server
    /// time in it would set the clock back.
    static bool IsStaleAnswer(TimeSpan askedAt);
    /// Takes the server's time, in Unix milliseconds, from a login or a sync.
    void RefreshServerTime(std::int64_t utcTimeFromServer);
    /// Never calls back while the local-time debug switch is on.
    void SyncTimeFromServer(SyncCallback callback = {});
    /// Reads the device's clock now, without waiting for the next frame, and starts a sync.
    void ForceUpdate();
    /// Answers true at once when the last sync is recent, and otherwise syncs.
    void IsVaildLocalTime(SyncCallback callback);
    /// Whether play may simply go on, going by the first pause since the last login or sync: not after a day or more,
    /// and not when the device's clock was set back.
    bool IsVaildPauseDuration() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnFrame() override;
    void OnPause(bool paused);
    Engine::Routine KeepSyncing();
    void Fire(const TimerHandle& task);

    /// The task while it lives: the pass of each frame reads it without taking a share in it.
    struct Entry {
        std::weak_ptr<TimerTask> life;
        TimerTask* task;
    };

    /// Among equal due times, a multimap keeps the order of insertion.
    std::multimap<DateTime, Entry> _registeredEvents;
    DateTime _currentLocalTime;
    /// The device's time minus the server's.
    TimeSpan _serverOffset{};
    DateTime _lastSyncedServerTime = MinDateTime;
    DateTime _lastPauseTime = MinDateTime;
};

}  // namespace Velmora
