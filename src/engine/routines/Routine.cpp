#include "engine/routines/Routine.h"

#include "engine/core/Time.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    const Routine replaced(std::exchange(_frame, std::exchange(other._frame, nullptr)));
    return *this;
}

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

void Routine::await_resume() const {
    if (_frame && _frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) const noexcept {
    // Sixty steps of 1/60 s add up to a hair less than one second; that must not cost a frame.
    constexpr double RoundingAllowance = 1e-6;
    frame.promise().wakeTime = Time::Now() + seconds - RoundingAllowance;
    frame.promise().wakeRealTime = Time::RealNow() + realSeconds - RoundingAllowance;
}

}  // namespace Engine
