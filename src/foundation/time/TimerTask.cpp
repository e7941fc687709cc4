/*
 * Holds one task's period and recomputes its remaining time and progress from the time that each
 * pass hands in; while a pause is set, Update leaves these as they were.
 */
#include "foundation/time/TimerTask.h"

#include <algorithm>

namespace Velmora {

void TimerTask::Init(DateTime initialTime, DateTime scheduledTime, Callback callback, bool repetitive) {
    _initialTime = initialTime;
    _scheduledTime = scheduledTime;
    _curRemainingTime = InitialRemainingTime();
    _timerScheduledCallback = std::move(callback);
    _repetitive = repetitive;
}

void TimerTask::Update(DateTime now) {
    if (_pauseTime != MinDateTime) return;
    _curRemainingTime = std::max(_scheduledTime - now, TimeSpan::zero());
    _isFinished = _curRemainingTime == TimeSpan::zero();

    const double period = TimeUtils::TotalSeconds(InitialRemainingTime());
    if (_isFinished) {
        _progress = 1;
    } else if (period == 0) {
        _progress = 0;
    } else {
        // For a period from 12:00 to 12:10, at 12:04, 6 of 10 minutes remain and the progress is
        // 0.4. The clamp covers a time before the period starts.
        _progress = static_cast<float>(std::clamp(1 - TimeUtils::TotalSeconds(_curRemainingTime) / period, 0.0, 1.0));
    }
}

}  // namespace Velmora
