/*
 * Hires one manager: checks its state and price, pays, records the id in the progress, then raises
 * its own event and the service-wide one.
 */
#include "economy/upgrades/BusinessManager.h"

#include "economy/BusinessService.h"
#include "economy/Progress.h"

namespace Velmora {

bool BusinessManager::CanBuy() const {
    return _orderState == OrderState::Waiting &&
           Purchase::CanAfford(_managerConfig.BuyManagerCostCurrency, _managerConfig.BuyManagerCostAmount);
}

bool BusinessManager::Buy() {
    if (!CanBuy()) return false;
    const auto keepAlive = shared_from_this();  // The hire takes it off the list that owns it.

    // Set before paying, so that whoever asks CanBuy during the payment gets false.
    _orderState = OrderState::InOrder;
    Purchase::Pay(_managerConfig.BuyManagerCostCurrency, _managerConfig.BuyManagerCostAmount);
    Progress().BuyManagerIds.Edit().push_back(_managerConfig.Id);

    OnManagerBought.Raise(*this);
    BusinessService::Instance().OnBuyBusinessManagerAction.Raise(*this);
    return true;
}

}  // namespace Velmora
