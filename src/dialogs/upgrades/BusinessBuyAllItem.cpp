/*
 * Connects the buy-all row to the logic of its upgrade list, which makes the purchases and answers
 * whether the row should show. Setup must come before RefreshBuyAllButton, which reads that shared
 * logic. The row doesn't watch for changes, so its owner has to refresh it when they happen.
 */
#include "dialogs/upgrades/BusinessBuyAllItem.h"

#include "dialogs/upgrades/BusinessUpgradeListLogic.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/buttons/UIButtonPro.h"

namespace Velmora {
namespace {

const Engine::Registered<BusinessBuyAllItem> registered;

constexpr std::string_view CashDesc = "Buy as many cash\nupgrades as you can afford!";
constexpr std::string_view AngelDesc = "Buy as many SAFE Officers\nupgrades as you can.";

}  // namespace

void BusinessBuyAllItem::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("buyAllUpgradeButton", _buyAllUpgradeButton);
    fields.Required("buyAllDesc", _buyAllDesc);
}

void BusinessBuyAllItem::Setup(std::shared_ptr<BusinessUpgradeListLogic> logic) {
    _logic = std::move(logic);
    _buyAllUpgradeButton->Bind(*this, [this] { _logic->OnBuyAllUpgradeButtonClick(); });
    _buyAllDesc->SetText(_logic->TabType() == CurrencyTabType::Cash ? CashDesc : AngelDesc);
    RefreshBuyAllButton();
}

void BusinessBuyAllItem::RefreshBuyAllButton() {
    const bool shown = _logic->BuyAllUnlocked() && _logic->HasUpgradeables();
    SetActive(shown);
    // With upgrades left but none affordable, the row stays visible and only the button's look
    // changes.
    if (shown) _buyAllUpgradeButton->SetAffordable(_logic->HasAffordableUpgradeable());
}

}  // namespace Velmora
