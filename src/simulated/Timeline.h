#pragma once

#include <functional>
#include <map>

#include "platform/time/Time.h"

namespace Simulated {

/// What a stand-in has yet to do, by the device's uptime. Main thread only.
class Timeline {
public:
    void After(Platform::TimeSpan delay, std::function<void()> action);
    /// At the next update.
    void Soon(std::function<void()> action) { After({}, std::move(action)); }

    /// Runs what is due, in order. What that adds waits for the next update.
    void Update();

private:
    std::multimap<Platform::TimeSpan, std::function<void()>> _actions;
};

}  // namespace Simulated
