#pragma once

#include "platform/time/Time.h"

namespace Platform {

/// A sixtieth of a second, rounded up so that sixty frames are never short of a second.
inline constexpr TimeSpan FrameTime{166'667};

/// The number of frames that it takes for that much time to pass.
constexpr std::int64_t FramesIn(TimeSpan span) {
    return (span + FrameTime - TimeSpan(1)) / FrameTime;
}

constexpr double ToSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

}  // namespace Platform
