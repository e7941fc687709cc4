#include "engine/core/Singleton.h"

#include <vector>

namespace Engine::Singletons {
namespace {

std::vector<std::function<void()>> destroyers;

std::function<void()> TakeNewest() {
    const std::lock_guard lock(CreationLock());
    if (destroyers.empty()) return nullptr;
    std::function<void()> newest = std::move(destroyers.back());
    destroyers.pop_back();
    return newest;
}

}  // namespace

std::recursive_mutex& CreationLock() {
    static std::recursive_mutex lock;
    return lock;
}

void Register(std::function<void()> destroy) {
    const std::lock_guard lock(CreationLock());
    destroyers.push_back(std::move(destroy));
}

void DestroyAll() {
    // Outside the lock: a destructor may wait for a thread that is asking for a singleton.
    while (const std::function<void()> destroy = TakeNewest()) destroy();
}

}  // namespace Engine::Singletons
