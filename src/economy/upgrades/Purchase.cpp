/*
 * Sends a check or a payment to the holder of the currency: cash to the player, angels to the
 * Angel of BusinessService. Any other currency can't be afforded, and paying in it does nothing.
 */
#include "economy/upgrades/Purchase.h"

#include "economy/BusinessService.h"
#include "economy/prestige/Angel.h"
#include "foundation/records/UserData.h"

namespace Velmora::Purchase {

bool CanAfford(CostType currency, const BigNumber& price) {
    if (currency == CostType::Cash) return Player().CanAfford(Currency::Cash, price);
    return currency == CostType::Angel && BusinessService::Instance().GetAngel().CanAfford(price);
}

void Pay(CostType currency, const BigNumber& price) {
    if (currency == CostType::Cash) Player().SpendCurrency(Currency::Cash, price, "unknown");
    if (currency == CostType::Angel) BusinessService::Instance().GetAngel().SpendAngel(price);
}

}  // namespace Velmora::Purchase
