#pragma once

#include <map>
#include <utility>

#include "foundation/tables/BusinessConfigs.h"

namespace Velmora {

enum class BonusSource { FromMilestone = 0, FromUpgrade = 1, FromManager = 2 };

/// The permanent factors that one source has given the businesses.
class BonusTable {
public:
    /// `amount` multiplies the revenue, divides the cycle length, or is the percentage taken off the price.
    void Add(int businessId, BonusType type, double amount);
    /// The business's own factor times that of all businesses; 1 where there is none.
    double Factor(int businessId, BonusType type) const;
    void Clear() { _factors.clear(); }

private:
    double OwnFactor(int businessId, BonusType type) const;

    std::map<std::pair<int, BonusType>, double> _factors;
};

}  // namespace Velmora
