#pragma once

#include <memory>

#include "economy/upgrades/Purchase.h"
#include "engine/core/Event.h"

namespace Velmora {

/// A manager who is for hire.
class BusinessManager : public std::enable_shared_from_this<BusinessManager> {
public:
    explicit BusinessManager(const ManagerConfig& config) : _managerConfig(config) {}

    Engine::Event<BusinessManager&> OnManagerBought;

    const ManagerConfig& GetManagerConfig() const { return _managerConfig; }
    OrderState GetOrderState() const { return _orderState; }

    /// Whether the manager is still for hire and the player can pay.
    bool CanBuy() const;
    /// Hires the manager if CanBuy.
    bool Buy();
    void Withdraw() { _orderState = OrderState::Withdrawn; }

private:
    const ManagerConfig& _managerConfig;
    OrderState _orderState = OrderState::Waiting;
};

}  // namespace Velmora
