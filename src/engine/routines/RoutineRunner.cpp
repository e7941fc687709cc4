/*
 * Runs coroutines in steps, once a frame. A runner holds the strong references to its routines,
 * while the process-wide schedule and the handles hold weak ones, so dropping a runner's list is
 * enough to take them out of the schedule. Stopping only sets a flag while the routine's own code
 * is executing, since a coroutine may be destroyed only when it is suspended.
 */
#include "engine/routines/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

namespace Engine {

struct RunningRoutine {
    Routine routine;
    // Keeps `ResumeAll` from advancing a routine a second time in the frame in which it was
    // started.
    std::int64_t lastFrame = 0;
    bool executing = false;
    bool stopped = false;

    /// Frees the routine's locals at once, unless it is the code that is running; then `Advance` does.
    void Stop() {
        stopped = true;
        if (!executing) routine = {};
    }
};

namespace {

std::vector<std::weak_ptr<RunningRoutine>> schedule;

bool IsOver(Routine::Frame frame) {
    const auto& owner = frame.promise().owner;
    return frame.done() || (owner && owner->expired());
}

/// The routine at the end of the chain of routines that wait for each other.
Routine::Frame Innermost(Routine::Frame frame) {
    while (frame.promise().awaited && !IsOver(frame.promise().awaited)) frame = frame.promise().awaited;
    return frame;
}

bool IsDue(Routine::Frame frame) {
    // Both clocks must be reached. A wait on one of them sets the other to about now, so that one
    // does not hold it up.
    return Time::Now() >= frame.promise().wakeTime && Time::RealNow() >= frame.promise().wakeRealTime;
}

bool IsLive(const std::weak_ptr<RunningRoutine>& watched) {
    const auto running = watched.lock();
    return running && !running->stopped;
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    return IsLive(_running);
}

void RoutineHandle::Stop() const {
    if (const auto running = _running.lock()) running->Stop();
}

RoutineRunner::~RoutineRunner() {
    StopAll();
}

RoutineHandle RoutineRunner::Start(Routine routine) {
    if (!routine.HasWorkLeft()) return {};
    std::erase_if(_routines, [](const auto& running) { return running->stopped; });

    // This reference keeps the routine alive through `Advance`, even if its first step calls
    // `StopAll`.
    const auto running = std::make_shared<RunningRoutine>();
    running->routine = std::move(routine);
    _routines.push_back(running);
    schedule.emplace_back(running);
    Advance(*running);
    return RoutineHandle(running);
}

void RoutineRunner::StopAll() {
    // The list is emptied first, because freeing a routine runs the destructors of its locals,
    // which might come back to this runner.
    for (const auto& running : std::exchange(_routines, {})) running->Stop();
}

void RoutineRunner::ResumeAll() {
    // By index: a routine may start others.
    for (size_t i = 0; i < schedule.size(); ++i) {
        const auto running = schedule[i].lock();
        if (running && !running->stopped && running->lastFrame != Time::FrameCount()) Advance(*running);
    }
    std::erase_if(schedule, [](const auto& watched) { return !IsLive(watched); });
}

size_t RoutineRunner::LiveCount() {
    return static_cast<size_t>(std::ranges::count_if(schedule, IsLive));
}

void RoutineRunner::Advance(RunningRoutine& running) {
    const Routine::Frame outermost = running.routine._frame;
    running.lastFrame = Time::FrameCount();
    running.executing = true;
    // Goes on until something waits for time. If A awaits B, resuming A sets `awaited`, and the
    // next turn runs B at once; when B ends, the turn after that resumes A, all in the same frame.
    while (!running.stopped && !IsOver(outermost)) {
        const Routine::Frame frame = Innermost(outermost);
        if (!IsDue(frame)) break;
        // Must be cleared before resuming: the awaited routine is over, and its frame may be freed
        // as the caller goes on.
        frame.promise().awaited = nullptr;
        frame.resume();
        const bool waitsForTime = !frame.done() && !frame.promise().awaited;
        if (waitsForTime) break;
    }
    running.executing = false;

    // Rethrows what escaped the outermost routine, so that it is logged here; without a failure it
    // does nothing. An inner failure has already been passed to its caller.
    Guarded("A routine", [&] { running.routine.await_resume(); });
    if (running.stopped || IsOver(outermost)) running.Stop();
}

}  // namespace Engine
