#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/tables/BusinessConfigs.h"
#include "ui/indicators/MoneyAndDiamondBar.h"

namespace Velmora {

class Upgradeable;

/// The upgrades of one tab, and the buying of all of them at once.
class BusinessUpgradeListLogic {
public:
    explicit BusinessUpgradeListLogic(CurrencyTabType tabType) : _tabType(tabType) {}

    /// A purchase has shortened the list.
    Engine::Event<> OnListUpdate;

    CurrencyTabType TabType() const { return _tabType; }
    const std::vector<std::shared_ptr<Upgradeable>>& Upgradeables() const;
    bool HasUpgradeables() const { return !Upgradeables().empty(); }
    bool BuyAllUnlocked() const;

    /// Whether buy-all would buy something. It never spends a high share of the officers.
    bool HasAffordableUpgradeable() const;
    void OnBuyAllUpgradeButtonClick();

private:
    CostType PriceCurrency() const { return _tabType == CurrencyTabType::Cash ? CostType::Cash : CostType::Angel; }

    CurrencyTabType _tabType;
};

}  // namespace Velmora
