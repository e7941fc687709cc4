#pragma once

#include <cstddef>

#include "engine/core/Singleton.h"

namespace KorbEventSystem {

/// Holds all three streams back after a failed send, for longer with each failure in a row.
class KorbEventsSendingFailRetryController : public Engine::Singleton<KorbEventsSendingFailRetryController> {
public:
    bool CanSendEvents() const;
    void EventsSendingComplete(bool success);

private:
    double _lastFailTime = 0;
    size_t _currentRetryIntervalIndex = 0;
};

}  // namespace KorbEventSystem
