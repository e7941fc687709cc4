#pragma once

#include <array>
#include <map>
#include <vector>

#include "foundation/tables/BusinessConfigs.h"

namespace Velmora {

enum class BonusSource { FromMilestone = 0, FromUpgrade = 1, FromManager = 2 };

/// The permanent factors that one source has given the businesses.
class BonusTable {
public:
    BonusTable() { NoteChange(); }

    /// `amount` multiplies the revenue, divides the cycle length, or is the percentage taken off the price.
    void Add(int businessId, BonusType type, double amount);
    /// The business's own factor times that of all businesses; 1 where there is none.
    double Factor(int businessId, BonusType type) const;
    void Clear();

    /// Grows with every change of any table, and of anything else that `NoteChange` is told of, so that a figure worked
    /// out from them can be kept until it does.
    static unsigned Generation() { return generation; }
    static void NoteChange() { ++generation; }

private:
    static inline unsigned generation = 0;

    /// By type, from `RevenueProfit` on.
    using Factors = std::array<double, 3>;
    static constexpr Factors NoFactors{1, 1, 1};

    const Factors& OwnFactors(int businessId) const;
    Factors& OwnFactorsToChange(int businessId);

    /// Each business's own row lies at its id, as the rows are read several times a frame.
    std::vector<Factors> _byId;
    Factors _allBusinesses = NoFactors;
    /// Ids that are no business's, below zero or above that of all businesses.
    std::map<int, Factors> _others;
};

}  // namespace Velmora
