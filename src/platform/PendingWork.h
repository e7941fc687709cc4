#pragma once

namespace Platform {

/// Marks one job that another thread has yet to finish, such as a save being written or an atlas being decoded. Make it
/// on the main thread when the job is queued, and let it die once the job's result is posted. The program waits for
/// all of them before it exits, and the headless game does so between frames, which is what makes a run repeatable.
/// The job must therefore never wait for the main thread or for the clock.
class PendingWork {
public:
    PendingWork();
    ~PendingWork();

    /// A copy is one more mark, so a std::function can carry it.
    PendingWork(const PendingWork&) : PendingWork() {}
    PendingWork& operator=(const PendingWork&) = default;

    /// Blocks until no mark is left.
    static void WaitForAll();
};

}  // namespace Platform
