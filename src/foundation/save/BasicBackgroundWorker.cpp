#include "foundation/save/BasicBackgroundWorker.h"

#include <exception>

#include "platform/Log.h"
#include "platform/Threads.h"

namespace Velmora {

BasicBackgroundWorker::BasicBackgroundWorker() : _backgroundWorkThread([this] { Run(); }) {}

BasicBackgroundWorker::~BasicBackgroundWorker() {
    {
        const std::lock_guard lock(_mutex);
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
    while (RunNext()) {
    }
}

bool BasicBackgroundWorker::RunNext() {
    std::unique_lock lock(_mutex);
    _workAvailable.wait(lock, [this] { return _stopping || !_queue.empty(); });
    if (_queue.empty()) return false;
    const Work work = std::move(_queue.front());
    _queue.pop_front();
    lock.unlock();

    try {
        if (work.action) work.action();
    } catch (const std::exception& failure) {
        Platform::Log::Error("Background work failed: {}", failure.what());
    }
    return true;
}

}  // namespace Velmora
