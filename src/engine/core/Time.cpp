/*
 * Holds one process-wide frame clock, which BeginFrame advances and the getters read, so the
 * values stay the same until the next frame begins.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine::Time {
namespace {

struct FrameClock {
    double delta = 0;
    double unscaledDelta = 0;
    double now = 0;
    double realNow = 0;
    std::int64_t frameCount = 0;
};

FrameClock frameClock;

}  // namespace

float Delta() {
    return static_cast<float>(frameClock.delta);
}

float UnscaledDelta() {
    return static_cast<float>(frameClock.unscaledDelta);
}

double Now() {
    return frameClock.now;
}

double RealNow() {
    return frameClock.realNow;
}

std::int64_t FrameCount() {
    return frameClock.frameCount;
}

// A frame of 0.5 seconds adds 0.5 to realNow but only a third to now. Negative time counts as
// zero, so neither clock runs backwards.
void BeginFrame(double elapsedSeconds) {
    frameClock.unscaledDelta = std::max(elapsedSeconds, 0.0);
    frameClock.delta = std::min<double>(frameClock.unscaledDelta, MaxDelta);
    frameClock.now += frameClock.delta;
    frameClock.realNow += frameClock.unscaledDelta;
    ++frameClock.frameCount;
}

void Reset() {
    frameClock = {};
}

}  // namespace Engine::Time
