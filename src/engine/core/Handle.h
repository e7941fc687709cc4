#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"

namespace Engine {

/// Base of everything that a `Handle` can refer to: scene objects, components, and any plain class that wants its
/// handlers and routines to end with it.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Expires when this object dies.
    std::weak_ptr<const void> Life() const;
    /// Holds the subscription for the rest of this object's life.
    void Keep(Subscription subscription);
    /// Ends every subscription that this object keeps.
    void StopListening();

protected:
    /// Empties every handle ahead of the destructor.
    void EndLife();

private:
    std::shared_ptr<const void> _life;
    std::vector<Subscription> _subscriptions;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handleType);

/// A reference that reads as empty once its target is gone. Using an empty handle throws; it never dangles.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _life(target ? target->Life() : std::weak_ptr<const void>()) {}
    Handle(T& target) : Handle(&target) {}
    /// Refers to an interface or a member of `owner`.
    Handle(T& target, const Tracked& owner) : _target(&target), _life(owner.Life()) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : _target(other.Get()), _life(other._life) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    explicit operator bool() const { return !_life.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (_life.expired()) ThrowEmptyHandle(typeid(Handle));
        return *_target;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Handle;

    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

/// Wraps a callback that may come late (an answer, a timer, a video's end) so that it does nothing once `owner` is
/// gone. The callback may therefore capture `owner`.
template <class Callback>
auto WhileAlive(const Tracked& owner, Callback callback) {
    return [life = owner.Life(), callback = std::move(callback)](auto&&... arguments) {
        if (!life.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace Engine
