#pragma once

#include "foundation/tables/BusinessConfigs.h"

namespace Velmora {

/// An offer is `Waiting` until it is bought, or until a prestige reset puts a new one in its place.
enum class OrderState { Waiting = 0, InOrder = 1, Withdrawn = 2 };

/// Paying in either of the currencies in which upgrades and managers are priced.
namespace Purchase {

bool CanAfford(CostType currency, const BigNumber& price);
void Pay(CostType currency, const BigNumber& price);

}  // namespace Purchase

}  // namespace Velmora
