/*
 * Runs queued actions on one thread in batches: callers append under the lock and wake the worker,
 * which takes the whole queue and works through it unlocked.
 */
#include "foundation/save/BasicBackgroundWorker.h"

#include <exception>

#include "platform/Log.h"
#include "platform/Threads.h"

namespace Velmora {

// The thread is the last member, so the mutex, queue and flag exist before Run touches them.
BasicBackgroundWorker::BasicBackgroundWorker() : _backgroundWorkThread([this] { Run(); }) {}

BasicBackgroundWorker::~BasicBackgroundWorker() {
    {
        const std::lock_guard lock(_mutex);
        // Set under the lock so the change cannot fall between the worker's test and its sleep,
        // which would lose the wake-up and hang the join.
        _stopping = true;
    }
    _workAvailable.notify_one();
    _backgroundWorkThread.join();
}

void BasicBackgroundWorker::EnqueueWork(std::function<void()> action) {
    {
        const std::lock_guard lock(_mutex);
        _queue.push_back({.action = std::move(action)});
    }
    _workAvailable.notify_one();
}

void BasicBackgroundWorker::Run() {
    Platform::MakeBackgroundThread("BasicBackgroundWorker Thread");
    std::vector<Work> taken;
    while (RunQueued(taken)) {
    }
}

bool BasicBackgroundWorker::RunQueued(std::vector<Work>& taken) {
    {
        std::unique_lock lock(_mutex);
        _workAvailable.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_queue.empty()) return false;
        taken.swap(_queue);
    }
    for (const Work& work : taken) {
        try {
            if (work.action) work.action();
        } catch (const std::exception& failure) {
            Platform::Log::Error("Background work failed: {}", failure.what());
        }
    }
    // Keeps the capacity, which the next swap hands back to the queue.
    taken.clear();
    return true;
}

}  // namespace Velmora
