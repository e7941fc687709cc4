#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/routines/RoutineRunner.h"

namespace Velmora {

/// A routine in a task group, with the means to start and stop it.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState(Engine::Routine routine, std::string groupId);

    /// Runs the routine up to its first wait, or goes on with one that was stopped. Does nothing while it is running,
    /// and nothing while the TaskManager is paused.
    Engine::RoutineHandle Start();
    /// Raises nothing. A routine may stop its own task.
    void Stop();
    /// A task that is paused when it starts begins one frame later. A routine that is under way is not held.
    void Pause() { _paused = true; }
    void Unpause() { _paused = false; }

    /// Stays true when the whole group is stopped, as its tasks are not told.
    bool Running() const { return _running; }
    bool Paused() const { return _paused; }

    /// The routine ran to its end. The argument says whether the task was ever stopped on the way.
    Engine::Event<bool> Finished;

private:
    static Engine::Routine Run(std::shared_ptr<TaskState> task);

    Engine::Routine _routine;
    std::string _groupId;
    Engine::RoutineHandle _handle;
    bool _running = false;
    bool _paused = false;
    bool _stopped = false;
};

/// A started task runs on whether or not its handle is kept. A routine that is a member of a component also ends with
/// that component.
using Task = std::shared_ptr<TaskState>;

/// Runs the views' routines in named groups, so that cleaning the screens can stop them all at once.
class TaskManager : public Engine::Singleton<TaskManager> {
public:
    using TaskState = Velmora::TaskState;

    static constexpr std::string_view DEFAULT_GROUP_ID = "DEFAULT_GROUP";
    static constexpr std::string_view UI_GROUP_ID = "UI";

    /// The task is not yet started.
    [[nodiscard]] static Task CreateTask(Engine::Routine routine, std::string_view groupId = DEFAULT_GROUP_ID);
    /// Creates the task and starts it.
    static Task StartTask(Engine::Routine routine, std::string_view groupId = DEFAULT_GROUP_ID);
    /// May be called from one of the group's own routines, and during shutdown.
    static void StopAllTasksInGroup(std::string_view groupId);

    /// While paused, no task starts; those that are running go on.
    static void Pause() { Instance()._paused = true; }
    static void Resume() { Instance()._paused = false; }
    static bool Paused() { return Instance()._paused; }
    /// Stops the tasks of every group.
    static void Reset();

private:
    friend TaskState;

    std::map<std::string, Engine::RoutineRunner, std::less<>> _createdGroups;
    bool _paused = false;
};

}  // namespace Velmora
