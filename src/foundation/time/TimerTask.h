#pragma once

#include <functional>
#include <memory>

#include "foundation/time/TimeUtils.h"

namespace Velmora {

/// One callback on the schedule of TimerService. What it says of its progress is as of the clock's last frame.
class TimerTask {
public:
    using Callback = std::function<void()>;

    DateTime InitialTime() const { return _initialTime; }
    DateTime ScheduledTime() const { return _scheduledTime; }
    const Callback& TimerScheduledCallback() const { return _timerScheduledCallback; }
    bool IsRepetitive() const { return _repetitive; }
    /// The length of one period.
    TimeSpan InitialRemainingTime() const { return _scheduledTime - _initialTime; }

    bool IsFinished() const { return _isFinished; }
    TimeSpan RemainingTime() const { return _curRemainingTime; }
    /// The share of the period that has passed, from 0 to 1.
    float ProgressPercent() const { return _progress; }

private:
    friend class TimerService;

    void Init(DateTime initialTime, DateTime scheduledTime, Callback callback, bool repetitive);
    void Update(DateTime now);

    DateTime _initialTime;
    DateTime _scheduledTime;
    Callback _timerScheduledCallback;
    bool _repetitive = false;
    DateTime _pauseTime = MinDateTime;
    TimeSpan _curRemainingTime{};
    float _progress = 0;
    bool _isFinished = false;
    /// Set when a pass finds it due, and cleared when it is cancelled or moved before its turn.
    bool _awaitsFiring = false;
};

/// Owns a task. A task leaves the schedule when its last handle dies, so its callback may capture the handle's owner.
using TimerHandle = std::shared_ptr<TimerTask>;

}  // namespace Velmora
