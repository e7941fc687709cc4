#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/PendingWork.h"

namespace Velmora {

/// A thread that runs queued actions one after another, to keep file work out of the frame. An action that throws is
/// logged and the next one runs.
class BasicBackgroundWorker {
public:
    BasicBackgroundWorker();
    /// Finishes everything that is queued.
    ~BasicBackgroundWorker();

    /// Any thread may call it.
    void EnqueueWork(std::function<void()> action);

private:
    struct Work {
        Platform::PendingWork mark;
        std::function<void()> action;
    };

    void Run();
    /// Waits for an action and runs it. False once the worker is stopping and the queue is empty.
    bool RunNext();

    std::mutex _mutex;
    std::condition_variable _workAvailable;
    std::deque<Work> _queue;
    bool _stopping = false;
    std::thread _backgroundWorkThread;
};

}  // namespace Velmora
