#pragma once

#include <memory>
#include <vector>

#include "engine/routines/Routine.h"

namespace Engine {

struct RunningRoutine;

/// Refers to a started routine. Dropping the handle does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : _running(std::move(running)) {}

    bool IsRunning() const;
    /// The routine is not resumed again. One that stops itself still runs up to its next `co_await`.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _running;
};

/// Owns started routines: they stop when it dies. All routines of all runners are resumed once a frame, in the order in
/// which they were started. One that throws is logged and ends alone.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    /// Runs the routine up to its first wait before it returns.
    RoutineHandle Start(Routine routine);
    /// May be called from one of the routines themselves.
    void StopAll();

    /// For `World`: resumes every routine that is due.
    static void ResumeAll();
    /// The number of routines running in the process, for finding leaks.
    static size_t LiveCount();

private:
    static void Advance(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

}  // namespace Engine
