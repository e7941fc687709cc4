#pragma once

#include "foundation/numbers/BigNumber.h"
#include "foundation/time/TimeUtils.h"

namespace Velmora {

/// The whole cycles that one business ran while the player was away.
struct MissedRevenueInfo {
    BigNumber missedRevenue;
    /// Their length together.
    TimeSpan revenuePeriodTimeSpan{};
};

}  // namespace Velmora
