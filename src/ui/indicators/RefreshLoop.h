#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "foundation/tasks/TaskManager.h"

namespace Engine {
class Component;
}

namespace Velmora {

/// Keeps a countdown of its view up to date, as a task of the UI group. It rests while the view is disabled, and ends
/// with it.
class RefreshLoop : public Engine::Tracked {
public:
    static constexpr double EveryFrame = 0;
    static constexpr double TwiceASecond = 0.5;

    explicit RefreshLoop(const Engine::Component& view) : _view(view) {}

    /// Replaces the running loop. `refresh` is first called at once, and may itself stop or start the loop.
    void Start(std::function<void()> refresh, double intervalSeconds = TwiceASecond);
    void Stop();

private:
    Engine::Routine Repeat(std::function<void()> refresh, double intervalSeconds);

    const Engine::Component& _view;
    Task _task;
};

}  // namespace Velmora
