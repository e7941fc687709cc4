/*
 * Answers for one tab by picking the cash or the angel side of the economy service. Buying all
 * goes through the affordability check first and ends by raising the list event, which makes the
 * view rebuild.
 */
#include "dialogs/upgrades/BusinessUpgradeListLogic.h"

#include "dialogs/tabs/OfferRow.h"
#include "economy/BusinessService.h"
#include "economy/prestige/Angel.h"
#include "economy/upgrades/Upgradeable.h"

namespace Velmora {

const std::vector<std::shared_ptr<Upgradeable>>& BusinessUpgradeListLogic::Upgradeables() const {
    const BusinessService& economy = BusinessService::Instance();
    return _tabType == CurrencyTabType::Cash ? economy.CashUpgradeables() : economy.AngelUpgradeables();
}

bool BusinessUpgradeListLogic::BuyAllUnlocked() const {
    return BusinessService::Instance().IsSupportUpgradeAll();
}

bool BusinessUpgradeListLogic::HasAffordableUpgradeable() const {
    BusinessService& economy = BusinessService::Instance();
    const auto first = economy.GetPrimaryAffordableUpgradeable(PriceCurrency());
    if (!first) return false;
    // Cash passes as soon as the first offer is affordable; an angel offer must also not count as
    // highly priced.
    return _tabType == CurrencyTabType::Cash || !economy.GetAngel().IsHighAngelPrice(first->UpgradeCost());
}

void BusinessUpgradeListLogic::OnBuyAllUpgradeButtonClick() {
    // Checked again on the click, so that no sound or list update happens when nothing can be
    // bought.
    if (!HasAffordableUpgradeable()) return;
    OfferRow::PlayPurchaseSound();
    BusinessService::Instance().UpgradeAll(PriceCurrency());
    OnListUpdate.Raise();
}

}  // namespace Velmora
