#pragma once

#include <memory>

#include "economy/upgrades/Purchase.h"
#include "engine/core/Event.h"

namespace Velmora {

/// An upgrade that is for sale.
class Upgradeable : public std::enable_shared_from_this<Upgradeable> {
public:
    explicit Upgradeable(const UpgradeConfig& config) : _upgradeConfig(config) {}

    Engine::Event<Upgradeable&> OnUpgradeableUpgraded;

    const UpgradeConfig& GetUpgradeConfig() const { return _upgradeConfig; }
    int UpgradeableId() const { return _upgradeConfig.Id; }
    CostType GetCostType() const { return _upgradeConfig.CostType; }
    const BigNumber& UpgradeCost() const { return _upgradeConfig.UpgradeCost; }
    OrderState GetOrderState() const { return _orderState; }

    /// Whether it is still for sale and the player can pay.
    bool CanBuy() const;
    /// Buys it if CanBuy.
    bool Upgrade();
    void Withdraw() { _orderState = OrderState::Withdrawn; }

private:
    const UpgradeConfig& _upgradeConfig;
    OrderState _orderState = OrderState::Waiting;
};

}  // namespace Velmora
