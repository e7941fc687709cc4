/*
 * Queues actions under a mutex and runs them in OnFrame. A routine is wrapped in an action as
 * well, so it starts from there on the dispatcher instance.
 */
#include "ads/utilities/VoskUnityAdsMainThreadDispatcher.h"

#include <mutex>
#include <vector>

#include "engine/core/Guarded.h"

namespace VoskUnityAdsHelper {
namespace {

// These outlive the dispatcher, because an SDK's thread cannot know whether the game is still there.
std::mutex queueLock;
std::vector<std::function<void()>> executionQueue;

// Swaps the queue for an empty one and releases the lock before the actions run, so an action can
// call Enqueue without deadlocking on the mutex.
std::vector<std::function<void()>> TakeQueued() {
    const std::lock_guard lock(queueLock);
    return std::exchange(executionQueue, {});
}

}  // namespace

void VoskUnityAdsMainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (!action) return;
    const std::lock_guard lock(queueLock);
    executionQueue.push_back(std::move(action));
}

void VoskUnityAdsMainThreadDispatcher::Enqueue(Engine::Routine routine) {
    if (!routine.HasWorkLeft()) return;
    // std::function needs a copyable target, which a lambda holding a shared pointer is, even if
    // the routine can only be moved.
    const auto waiting = std::make_shared<Engine::Routine>(std::move(routine));
    Enqueue([waiting] { Instance().StartRoutine(std::move(*waiting)); });
}

void VoskUnityAdsMainThreadDispatcher::OnFrame() {
    for (auto actions = TakeQueued(); !actions.empty(); actions = TakeQueued()) {
        for (const auto& action : actions) Engine::Guarded("An ad network's report", action);
    }
}

// Drops what is still waiting without running it.
void VoskUnityAdsMainThreadDispatcher::OnDestroy() {
    TakeQueued();
}

}  // namespace VoskUnityAdsHelper
