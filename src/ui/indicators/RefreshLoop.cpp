/*
 * Runs a callback in an endless task, with the interval and then a wait for an enabled view
 * between two calls.
 */
#include "ui/indicators/RefreshLoop.h"

#include "engine/scene/Component.h"

namespace Velmora {

void RefreshLoop::Start(std::function<void()> refresh, double intervalSeconds) {
    Stop();
    _task = TaskManager::CreateTask(Repeat(std::move(refresh), intervalSeconds), TaskManager::UI_GROUP_ID);
    // The task is stored before it starts, so a refresh that calls Stop reaches this task and not
    // the previous one.
    _task->Start();
}

void RefreshLoop::Stop() {
    if (_task) _task->Stop();
}

Engine::Routine RefreshLoop::Repeat(std::function<void()> refresh, double intervalSeconds) {
    while (true) {
        refresh();
        co_await Engine::Seconds(intervalSeconds);
        while (!_view.IsActiveAndEnabled()) co_await Engine::NextFrame();
    }
}

}  // namespace Velmora
