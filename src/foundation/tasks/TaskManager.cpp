#include "foundation/tasks/TaskManager.h"

#include <utility>

namespace Velmora {

TaskState::TaskState(Engine::Routine routine, std::string groupId)
    : _routine(std::move(routine)), _groupId(std::move(groupId)) {}

Engine::RoutineHandle TaskState::Start() {
    if (TaskManager::Paused() || _handle.IsRunning()) return _handle;

    // The first step may drop the caller's handle.
    const Task self = shared_from_this();
    _running = true;
    _handle = TaskManager::Instance()._createdGroups[_groupId].Start(Run(self));
    // A Stop during the first step found no handle yet.
    if (!_running) _handle.Stop();
    return _handle;
}

void TaskState::Stop() {
    _stopped = true;
    _running = false;
    // Last, because the running routine may be all that keeps this task alive.
    _handle.Stop();
}

Engine::Routine TaskState::Run(Task task) {
    if (task->_paused) co_await Engine::NextFrame();
    Engine::Routine& routine = task->_routine;
    co_await routine;
    if (std::exchange(task->_running, false)) task->Finished.Raise(task->_stopped);
}

Task TaskManager::CreateTask(Engine::Routine routine, std::string_view groupId) {
    return std::make_shared<TaskState>(std::move(routine), std::string(groupId));
}

Task TaskManager::StartTask(Engine::Routine routine, std::string_view groupId) {
    Task task = CreateTask(std::move(routine), groupId);
    task->Start();
    return task;
}

void TaskManager::StopAllTasksInGroup(std::string_view groupId) {
    TaskManager* manager = Existing();
    if (!manager) return;
    const auto group = manager->_createdGroups.find(groupId);
    if (group != manager->_createdGroups.end()) group->second.StopAll();
}

void TaskManager::Reset() {
    for (auto& [groupId, runner] : Instance()._createdGroups) runner.StopAll();
}

}  // namespace Velmora
