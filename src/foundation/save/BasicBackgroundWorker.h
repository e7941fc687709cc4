#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/PendingWork.h"

namespace Velmora {

/// A thread that runs queued actions one after another, to keep file work out of the frame. An action that throws is
/// logged and the next one runs.
class BasicBackgroundWorker {
public:
    BasicBackgroundWorker();
    /// Finishes everything that is queued.
    ~BasicBackgroundWorker();

    /// Any thread may call it. Once the queue has grown to the most actions ever waiting, it allocates nothing beyond
    /// what `action` holds.
    void EnqueueWork(std::function<void()> action);

private:
    struct Work {
        Platform::PendingWork mark;
        std::function<void()> action;
    };

    void Run();
    /// Waits for actions and runs those queued. False once the worker is stopping and the queue is empty.
    bool RunQueued(std::vector<Work>& taken);

    std::mutex _mutex;
    std::condition_variable _workAvailable;
    /// Oldest first. The worker takes it whole, and gives back the memory of the last that it took.
    std::vector<Work> _queue;
    bool _stopping = false;
    std::thread _backgroundWorkThread;
};

}  // namespace Velmora
