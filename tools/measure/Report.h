#pragma once

#include <chrono>
#include <cstdio>
#include <ctime>

/// What the floor and the probe share: their clocks, and the lines in which tools/measure.py reads their figures.
namespace Measure {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// The steady state is taken over this many frames, after as many to settle.
constexpr int SteadyFrames = 360;

inline Milliseconds Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// The same in every process.
inline Milliseconds WallTime() {
    return Read(CLOCK_MONOTONIC);
}

inline Milliseconds ThreadTime() {
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

/// Of all threads, so it includes a software renderer's.
inline Milliseconds ProcessTime() {
    return Read(CLOCK_PROCESS_CPUTIME_ID);
}

inline void Report(const char* name, Milliseconds figure) {
    std::printf("%s %f\n", name, figure.count());
}

}  // namespace Measure
