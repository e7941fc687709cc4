#pragma once

#include "engine/core/Singleton.h"
#include "ui/loot/OffsetStore.h"

namespace Velmora {

class LootType;

/// The loot that is still flying and is no currency: cash express boosts.
class LootOffsetService : public Engine::Singleton<LootOffsetService>, public OffsetStore<const LootType*> {
public:
    Engine::Event<const LootType*, bool>& onLootOffsetChanged = _onChanged;

    /// Answers the id of the group that now holds the amount.
    int AddCurrencyOffset(const LootType& lootType, const CurrencyAmount& amount, int existingGroupId = NoOffsetGroup) {
        return Add(&lootType, amount, existingGroupId);
    }

    BigNumber GetCurrencyOffset(const LootType& lootType) const { return Sum(&lootType); }
    /// What the counter shows: the player's boosts less those still flying.
    int DisplayedCashExpressTimes() const;

    /// Does nothing for a group that is not there.
    void ClearLootOffset(int groupId) { Clear(groupId); }
    /// Raises the event once, also when nothing was removed.
    void ClearCurrencyOffset(const LootType& lootType, std::span<const int> groupIds) { Clear(&lootType, groupIds); }
    void ClearAllLootOffset();
};

}  // namespace Velmora
