/*
 * Sells one upgrade: marks it as ordered, records its id, pays, and then raises the event through
 * which the service applies the effect. The goals hear of it last.
 */
#include "economy/upgrades/Upgradeable.h"

#include "economy/Progress.h"
#include "economy/goals/GoalService.h"

namespace Velmora {

bool Upgradeable::CanBuy() const {
    return _orderState == OrderState::Waiting && Purchase::CanAfford(GetCostType(), UpgradeCost());
}

bool Upgradeable::Upgrade() {
    if (!CanBuy()) return false;
    const auto keepAlive = shared_from_this();  // The purchase takes it off the list that owns it.

    // Marked before paying, so CanBuy is false for whoever asks during the payment.
    _orderState = OrderState::InOrder;
    auto& boughtIds = GetCostType() == CostType::Cash ? Progress().CompleteCashUpgradeableIds
                                                      : Progress().CompleteAngelUpgradeableIds;
    boughtIds.Edit().push_back(UpgradeableId());
    Purchase::Pay(GetCostType(), UpgradeCost());

    OnUpgradeableUpgraded.Raise(*this);
    GoalService::Instance().OnUpgrade();
    return true;
}

}  // namespace Velmora
