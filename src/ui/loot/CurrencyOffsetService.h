#pragma once

#include "engine/core/Singleton.h"
#include "ui/loot/OffsetStore.h"

namespace Velmora {

/// The cash, diamonds and gold tickets that are still flying. Counters leave them out, and they cannot be spent.
class CurrencyOffsetService : public Engine::Singleton<CurrencyOffsetService>, public OffsetStore<Currency> {
public:
    Engine::Event<Currency, bool>& onCurrencyOffsetChanged = _onChanged;

    /// Answers the id of the group that now holds the amount.
    int AddCurrencyOffset(Currency currency, const CurrencyAmount& amount, int existingGroupId = NoOffsetGroup) {
        return Add(currency, amount, existingGroupId);
    }

    BigNumber GetCurrencyOffset(Currency currency) const { return Sum(currency); }

    // What a counter shows: the balance less what is still flying.
    BigNumber DisplayedCash(const UserData& player = Player()) const;
    int DisplayedCoins(const UserData& player = Player()) const;
    int DisplayedGoldTickets(const UserData& player = Player()) const;

    /// Does nothing for a group that is not there.
    void ClearCurrencyOffset(int groupId) { Clear(groupId); }
    /// Raises the event once, also when nothing was removed.
    void ClearCurrencyOffset(Currency currency, std::span<const int> groupIds) { Clear(currency, groupIds); }
    void ClearAllCurrencyOffset();

private:
    int FlyingCount(Currency currency) const;
};

}  // namespace Velmora
