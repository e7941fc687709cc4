#pragma once

#include <atomic>
#include <functional>
#include <mutex>

namespace Engine {

/// The record of every singleton made so far, so that shutdown can undo them.
namespace Singletons {

/// Held while a singleton is made. Recursive, because one singleton's constructor may ask for another.
std::recursive_mutex& CreationLock();
void Register(std::function<void()> destroy);
/// Destroys them, the newest first. Each can be made again afterwards.
void DestroyAll();

}  // namespace Singletons

/// Gives a plain class one instance, made on first use and kept until the `World` ends.
template <class T>
class Singleton {
public:
    /// Safe from any thread; the instance itself is not locked.
    static T& Instance() {
        T* instance = Existing();
        return instance ? *instance : Create();
    }

    /// The instance if there is one. Destructors use this, so that shutdown revives nothing.
    static T* Existing() { return _instance.load(std::memory_order_acquire); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static T& Create() {
        const std::lock_guard lock(Singletons::CreationLock());
        if (!Existing()) {
            _instance.store(new T(), std::memory_order_release);
            Singletons::Register([] { delete _instance.exchange(nullptr); });
        }
        return *Existing();
    }

    static inline std::atomic<T*> _instance = nullptr;
};

}  // namespace Engine
