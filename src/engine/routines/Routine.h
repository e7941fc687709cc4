#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Handle.h"

namespace Engine {

/// A function that runs over several frames. It does nothing until a `RoutineRunner` starts it or another routine
/// awaits it. It can await `NextFrame()`, `Seconds(s)`, `RealSeconds(s)` and other routines.
///
/// A routine that is a member of a `Tracked` class (every component is one) is never resumed after that object has
/// died, whoever runs it, so it may use `this`. Other arguments are taken by value. It is never a capturing lambda.
///
/// g++ 12 miscompiles a `co_await` inside a larger expression: make each a statement of its own, and name any lambda
/// or aggregate that its operand needs beforehand.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        /// g++ 12 deduces a reference type for `Owner`.
        template <class Owner, class... Arguments>
        requires std::derived_from<std::remove_cvref_t<Owner>, Tracked>
        explicit promise_type(Owner& self, Arguments&...) : owner(self.Life()) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::optional<std::weak_ptr<const void>> owner;
        /// The routine that this one is waiting for.
        Frame awaited;
        /// It sleeps until `Time::Now` and `Time::RealNow` have reached these.
        double wakeTime = 0;
        double wakeRealTime = 0;
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// False for an empty routine and for one that has run to its end.
    bool HasWorkLeft() const { return _frame && !_frame.done(); }

    /// Awaiting runs this routine at once, and the caller goes on in the frame in which it ends. Its failure is the
    /// caller's. If its owner dies, the caller goes on without it.
    bool await_ready() const noexcept { return !HasWorkLeft(); }
    void await_suspend(Frame caller) const noexcept { caller.promise().awaited = _frame; }
    void await_resume() const;

private:
    friend class RoutineRunner;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// What a routine awaits to let time pass. It may end late, never early, and never in the frame in which it began.
struct Wait {
    double seconds = 0;
    double realSeconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) const noexcept;
    void await_resume() const noexcept {}
};

inline Wait NextFrame() {
    return {};
}

/// Counts `Time::Delta`.
inline Wait Seconds(double seconds) {
    return {.seconds = seconds};
}

/// Counts `Time::UnscaledDelta`.
inline Wait RealSeconds(double seconds) {
    return {.realSeconds = seconds};
}

}  // namespace Engine
