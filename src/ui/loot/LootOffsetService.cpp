/*
 * Takes the boosts still in flight from the player's cash express count, and clears the offsets of
 * all listed loot types.
 */
#include "ui/loot/LootOffsetService.h"

#include "foundation/numbers/Rounding.h"
#include "ui/loot/LootType.h"

namespace Velmora {

int LootOffsetService::DisplayedCashExpressTimes() const {
    return Player().CashExpressTimes() - RoundToInt(GetCurrencyOffset(LootType::CashExpress()).RevertToDouble());
}

void LootOffsetService::ClearAllLootOffset() {
    ClearAll(LootType::AllLootTypes());
}

}  // namespace Velmora
