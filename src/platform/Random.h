#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/Service.h"

namespace Platform {

/// Random numbers that one seed repeats on every machine. A service; any thread may use it. Code that draws on another
/// thread, or only for looks, should seed a generator of its own from Next(), so as not to disturb the order of draws.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// A seed that differs from run to run.
    static std::uint64_t FreshSeed();

    std::uint64_t Next();

    /// In [0, 1).
    double Value();

    /// In [min, max); min when that range is empty.
    int Range(int min, int max);

    /// Between the two, in either order.
    float Range(float min, float max);

    /// A version 4 UUID in lower case, with its hyphens.
    std::string Uuid();

private:
    std::atomic<std::uint64_t> _state;
};

}  // namespace Platform
