/*
 * Works out what the counters show by taking the amounts in flight from the player's balances.
 * Cash stays a BigNumber throughout, whereas coins and gold tickets are whole numbers, so their
 * flying sum goes through a double and is rounded.
 */
#include "ui/loot/CurrencyOffsetService.h"

#include <array>

#include "foundation/numbers/Rounding.h"

namespace Velmora {

BigNumber CurrencyOffsetService::DisplayedCash(const UserData& player) const {
    BigNumber cash = player.CurrentUserVariedData().Cash();
    const BigNumber flying = Sum(Currency::Cash);
    return flying.IsZero() ? cash : cash.Minus(flying);
}

int CurrencyOffsetService::DisplayedCoins(const UserData& player) const {
    return player.Coins() - FlyingCount(Currency::Coins);
}

int CurrencyOffsetService::DisplayedGoldTickets(const UserData& player) const {
    return player.CurrentUserVariedData().GoldTickets() - FlyingCount(Currency::GoldTickets);
}

void CurrencyOffsetService::ClearAllCurrencyOffset() {
    ClearAll(std::array{Currency::Cash, Currency::Coins, Currency::GoldTickets});
}

int CurrencyOffsetService::FlyingCount(Currency currency) const {
    return RoundToInt(Sum(currency).RevertToDouble());
}

}  // namespace Velmora
