/*
 * Keeps one failure time and one step in the table of waits for all streams. After the first
 * failure sends wait 15 seconds, after the fourth and later ones 180; a success returns to no
 * wait.
 */
#include "backend/events/delivery/KorbEventsSendingFailRetryController.h"

#include <algorithm>
#include <array>

#include "engine/core/Time.h"

namespace KorbEventSystem {
namespace {

/// Seconds, by the number of failures in a row.
constexpr std::array RetryIntervals{0, 15, 30, 60, 180};

}  // namespace

bool KorbEventsSendingFailRetryController::CanSendEvents() const {
    return Engine::Time::RealNow() - _lastFailTime >= RetryIntervals[_currentRetryIntervalIndex];
}

void KorbEventsSendingFailRetryController::EventsSendingComplete(bool success) {
    if (success) {
        _currentRetryIntervalIndex = 0;
        return;
    }
    _lastFailTime = Engine::Time::RealNow();
    // Sends already under way count too: three that fail together raise the wait from 0 to 60
    // seconds.
    _currentRetryIntervalIndex = std::min(_currentRetryIntervalIndex + 1, RetryIntervals.size() - 1);
}

}  // namespace KorbEventSystem
