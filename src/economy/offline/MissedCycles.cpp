/*
 * Splits an absence into whole cycles, the fast ones first and normal ones in the time left, and
 * counts how many fall under double cash.
 */
#include "economy/offline/MissedCycles.h"

#include <algorithm>

#include "foundation/numbers/Rounding.h"

namespace Velmora {
namespace {

std::int64_t WholeCycles(double seconds, double cycle) {
    // Low enough that two counts can be added, whatever a table says.
    constexpr double MostCycles = 1e18;
    // The lower bound turns the negative length of a bonus that had already ended into no cycles.
    return TruncateToInt<std::int64_t>(std::clamp(seconds / cycle, 0.0, MostCycles));
}

}  // namespace

MissedCycles MissedCycles::Count(const Absence& absence) {
    MissedCycles cycles;
    cycles.fast = WholeCycles(absence.speedUpLength, absence.fastCycle);
    const double fastSeconds = absence.fastCycle * static_cast<double>(cycles.fast);
    cycles.normal = WholeCycles(absence.length - fastSeconds, absence.normalCycle);
    cycles.seconds = fastSeconds + absence.normalCycle * static_cast<double>(cycles.normal);

    // For a length of 100, a speed-up of 25, double cash of 50 and cycles of 10 and 20, there are
    // 2 fast cycles in 20 seconds and 4 normal ones in the other 80. Double cash covers both fast
    // ones and, in its remaining 30 seconds, 1 normal one, so 3 are doubled.
    if (absence.doubleCashLength < fastSeconds) {
        cycles.doubled = WholeCycles(absence.doubleCashLength, absence.fastCycle);
    } else {
        cycles.doubled = cycles.fast + WholeCycles(absence.doubleCashLength - fastSeconds, absence.normalCycle);
    }
    return cycles;
}

}  // namespace Velmora
