#pragma once

#include "foundation/numbers/BigNumber.h"
#include "foundation/time/TimeUtils.h"

namespace Velmora {

/// What a return to the game has paid, and for how long an absence.
struct AwayReward {
    TimeSpan AwayTimeSpan{};
    BigNumber AwayCashAmount;
};

}  // namespace Velmora
