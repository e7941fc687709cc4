/*
 * Derives the price and revenue factor of gilding one business from its level and the shared
 * table, whose first row covers the business's own gilding.
 */
#include "economy/prestige/BusinessGild.h"

#include <limits>

#include "economy/prestige/Gild.h"
#include "foundation/tables/DataManager.h"

namespace Velmora {
namespace {

const std::vector<BusinessGildConfig>& Levels() {
    return DataManager::Instance().businessGildConfigs();
}

}  // namespace

bool BusinessGild::HasNextLevel() const {
    return GildLevel() <= 0 && !Levels().empty();
}

int BusinessGild::NumOfUpgradeRequirement() const {
    return HasNextLevel() ? Levels().front().GildCost : std::numeric_limits<int>::max();
}

double BusinessGild::CurrentBonus() const {
    if (GildLevel() <= 0) return 1;
    if (!Gild::HasGildAllBusinesses()) return GildBonusProfitStartWith;
    // Level 1 reads row 0, and a level beyond the table keeps the last row's rate.
    return Levels().at(std::min<std::size_t>(GildLevel(), Levels().size()) - 1).GildBonusRate;
}

double BusinessGild::NextBonus() const {
    return HasNextLevel() ? Levels().front().GildBonusRate : CurrentBonus();
}

}  // namespace Velmora
