#pragma once

#include <cstdint>

namespace Velmora {

/// An absence as one business sees it: in seconds from the start of the cycle that was running.
struct Absence {
    double length = 0;
    // How much of it each bonus lasted; at most `length`, and negative for one that had ended before.
    double speedUpLength = 0;
    double doubleCashLength = 0;
    // The length of a cycle with and without the speed-up.
    double fastCycle = 0;
    double normalCycle = 0;
};

/// The whole cycles that fit into an absence. The fast ones come first.
struct MissedCycles {
    std::int64_t fast = 0;
    std::int64_t normal = 0;
    /// Those of either kind that ended under double cash.
    std::int64_t doubled = 0;
    /// Of all of them together.
    double seconds = 0;

    static MissedCycles Count(const Absence& absence);
};

}  // namespace Velmora
