/*
 * Keeps server time as the device's clock minus an offset, and fires scheduled callbacks against
 * it. OnFrame samples the device's clock, updates the tasks and after that fires those found due.
 * Adding, moving and resuming a task go through ChangeTimerTask, which keeps the map's key equal
 * to the task's due time. Syncs run on a timer, on return from a pause and on request, and set the
 * offset through RefreshServerTime.
 */
#include "foundation/time/TimerService.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "backend/client/Client.h"
#include "debug/DebugManager.h"
#include "foundation/records/UserData.h"
#include "foundation/startup/GameManager.h"
#include "platform/time/Clock.h"

namespace Velmora {
namespace {

DateTime DeviceNow() {
    return Platform::Use<Platform::Clock>().UtcNow();
}

}  // namespace

void TimerService::OnCreate() {
    _currentLocalTime = DeviceNow();
    GameManager::Instance().onApplicationPause.Subscribe(*this, [this](bool paused) { OnPause(paused); });
}

void TimerService::OnStart() {
    StartRoutine(KeepSyncing());
}

void TimerService::OnFrame() {
    _currentLocalTime = DeviceNow();
    const DateTime now = UtcNow();

    // Due tasks are gathered first, since callbacks may add or remove entries and would upset the
    // walk over the map. Weak pointers let a callback drop another task's last handle before its
    // turn.
    std::vector<std::weak_ptr<TimerTask>> finishedEvents;
    for (auto entry = _registeredEvents.begin(); entry != _registeredEvents.end();) {
        // The raw pointer below may be used only after this check, as the entry does not keep the
        // task alive.
        if (entry->second.life.expired()) {
            entry = _registeredEvents.erase(entry);
            continue;
        }
        TimerTask& task = *entry->second.task;
        task.Update(now);
        task._awaitsFiring = task.IsFinished();
        if (task.IsFinished()) finishedEvents.push_back(entry->second.life);
        ++entry;
    }

    // A callback that throws ends the pass. The tasks after it are still on the schedule and fire in the next frame.
    for (const std::weak_ptr<TimerTask>& entry : finishedEvents) {
        const TimerHandle task = entry.lock();
        if (task && task->_awaitsFiring) Fire(task);
    }
}

void TimerService::Fire(const TimerHandle& task) {
    // A copy, because the callback may give its own task another one.
    const TimerTask::Callback callback = task->TimerScheduledCallback();
    // The schedule is settled before the callback runs, so a callback that cancels or moves its
    // own task has the last word. With a period of 60 seconds, a task due at 12:00:00 that fires
    // at 12:00:07 is next due at 12:01:00.
    if (task->IsRepetitive()) {
        const DateTime due = task->ScheduledTime();
        ChangeTimerTask(task, due, due + task->InitialRemainingTime(), callback, true);
    } else {
        RemoveTimerTask(*task);
    }
    if (callback) callback();
}

TimerHandle TimerService::AddTimerTask(DateTime initialTime, DateTime scheduledTime, TimerTask::Callback callback,
                                       bool repetitive) {
    return ChangeTimerTask(std::make_shared<TimerTask>(), initialTime, scheduledTime, std::move(callback), repetitive);
}

TimerHandle TimerService::ChangeTimerTask(const TimerHandle& task, DateTime initialTime, DateTime scheduledTime,
                                          TimerTask::Callback callback, bool repetitive) {
    if (!task) return nullptr;
    // Removal has to come before Init, because it finds the entry by the old due time. A pause in
    // force is kept, as Init does not clear it.
    RemoveTimerTask(*task);
    task->Init(initialTime, scheduledTime, std::move(callback), repetitive);
    _registeredEvents.emplace(scheduledTime, Entry{task, task.get()});
    return task;
}

void TimerService::AddOrChangeTimerTask(TimerHandle& task, DateTime initialTime, DateTime scheduledTime,
                                        TimerTask::Callback callback, bool repetitive) {
    if (!task) task = std::make_shared<TimerTask>();
    ChangeTimerTask(task, initialTime, scheduledTime, std::move(callback), repetitive);
}

bool TimerService::RemoveTimerTask(TimerTask& task) {
    task._awaitsFiring = false;
    const auto [first, last] = _registeredEvents.equal_range(task.ScheduledTime());
    // Tasks may share a due time, so the address decides. An expired entry is passed over because
    // a new task can reuse a dead one's address.
    const auto found = std::find_if(
        first, last, [&](const auto& entry) { return entry.second.task == &task && !entry.second.life.expired(); });
    if (found == last) return false;
    _registeredEvents.erase(found);
    return true;
}

void TimerService::CancelAllTimerTask() {
    for (const auto& [dueTime, entry] : std::exchange(_registeredEvents, {})) {
        if (const TimerHandle task = entry.life.lock()) {
            task->_awaitsFiring = false;
            task->_pauseTime = MinDateTime;
        }
    }
}

void TimerService::PauseTimerTask(const TimerHandle& task) {
    if (task && !task->IsFinished()) task->_pauseTime = UtcNow();
}

void TimerService::ResumeTimerTask(const TimerHandle& task) {
    if (!task || task->IsFinished()) return;
    const DateTime pauseTime = std::exchange(task->_pauseTime, MinDateTime);
    if (pauseTime == MinDateTime || UtcNow() <= pauseTime) return;

    // Both ends move by the same amount, so the period keeps its length: paused at 12:00 and
    // resumed at 12:03, a task due at 12:10 becomes due at 12:13.
    const TimeSpan pause = UtcNow() - pauseTime;
    ChangeTimerTask(task, task->InitialTime() + pause, task->ScheduledTime() + pause, task->TimerScheduledCallback(),
                    task->IsRepetitive());
}

std::size_t TimerService::TaskCount() const {
    return std::ranges::count_if(_registeredEvents, [](const auto& entry) { return !entry.second.life.expired(); });
}

bool TimerService::IsStaleAnswer(TimeSpan askedAt) {
    constexpr TimeSpan LongestRoundTrip = std::chrono::minutes(2);
    return Platform::Use<Platform::Clock>().Uptime() - askedAt > LongestRoundTrip;
}

void TimerService::RefreshServerTime(std::int64_t utcTimeFromServer) {
    if (DebugManager::Instance().IsLocalTime()) return;
    _lastPauseTime = MinDateTime;
    _lastSyncedServerTime = TimeUtils::TimestampToDateTime(static_cast<double>(utcTimeFromServer));
    // With the device at 12:05 and the server at 12:00 the offset is 5 minutes, which UtcNow
    // subtracts.
    _serverOffset = DeviceNow() - _lastSyncedServerTime;
}

void TimerService::SyncTimeFromServer(SyncCallback callback) {
    if (DebugManager::Instance().IsLocalTime()) return;
    const TimeSpan askedAt = Platform::Use<Platform::Clock>().Uptime();
    const auto synced = [this, callback, askedAt](const VoskClient::SyncTimeAPIOutput& result) {
        const bool fresh = !IsStaleAnswer(askedAt);
        if (fresh) RefreshServerTime(result.utc_time);
        if (callback) callback(fresh);
    };
    const auto failed = [callback](const VoskUnityNetwork::NetworkError& /*error*/) {
        if (callback) callback(false);
    };
    VoskClient::Client::SyncTime(Engine::WhileAlive(*this, synced), Engine::WhileAlive(*this, failed));
}

Engine::Routine TimerService::KeepSyncing() {
    while (true) {
        co_await Engine::Seconds(SYNC_SERVER_TIME_INTERVAL_IN_SECONDS);
        SyncTimeFromServer();
    }
}

void TimerService::ForceUpdate() {
    _currentLocalTime = DeviceNow();
    SyncTimeFromServer();
}

void TimerService::IsVaildLocalTime(SyncCallback callback) {
    // The gap combines the time since the sync with the device's own error: 300 seconds since a
    // sync on a clock 400 seconds ahead makes 700, which is over the limit of 600 and asks the
    // server.
    const TimeSpan sinceSync = std::chrono::abs(DeviceNow() - _lastSyncedServerTime);
    if (sinceSync >= std::chrono::seconds(VAILD_OFFSET_TIME_IN_SECONDS)) return SyncTimeFromServer(std::move(callback));
    if (callback) callback(true);
}

bool TimerService::IsVaildPauseDuration() const {
    if (_lastPauseTime == MinDateTime || DebugManager::Instance().IsLocalTime()) return true;
    const TimeSpan elapsed = DeviceNow() - _lastPauseTime;
    // A clock set back by less than five minutes passes; a pause of exactly 24 hours does not.
    return elapsed < MAX_PAUSE_TIME && elapsed > MIN_PAUSE_TIME;
}

void TimerService::OnPause(bool paused) {
    if (!paused) return ForceUpdate();

    UserVariedData& content = Player().CurrentUserVariedData();
    content.LastActiveInfo.LastActiveTime = UtcNow();
    content.LastActiveInfo.LastDoubleCashEndTime = content.DoubleCashEndTime();
    content.LastActiveInfo.LastSpeedUpEndTime = content.SpeedUpEndTime();
    // This is device time, to match DeviceNow in IsVaildPauseDuration, whereas LastActiveTime
    // above is server time. Later pauses leave the first one in place until RefreshServerTime
    // clears it.
    if (_lastPauseTime == MinDateTime) _lastPauseTime = _currentLocalTime;
}

}  // namespace Velmora
