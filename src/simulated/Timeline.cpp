/*
 * Keeps actions sorted by the uptime at which they fall due; those with equal times run in the
 * order they were added.
 */
#include "simulated/Timeline.h"

#include <vector>

#include "engine/core/Guarded.h"
#include "platform/time/Clock.h"

namespace Simulated {

void Timeline::After(Platform::TimeSpan delay, std::function<void()> action) {
    _actions.emplace(Platform::Use<Platform::Clock>().Uptime() + delay, std::move(action));
}

void Timeline::Update() {
    const Platform::TimeSpan now = Platform::Use<Platform::Clock>().Uptime();
    // Due actions leave the map before one runs. Otherwise an action that calls Soon each time
    // would keep this loop going forever.
    std::vector<std::function<void()>> due;
    while (!_actions.empty() && _actions.begin()->first <= now) {
        due.push_back(std::move(_actions.extract(_actions.begin()).mapped()));
    }
    for (const auto& action : due) Engine::Guarded("A simulated service", action);
}

}  // namespace Simulated
