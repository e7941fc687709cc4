/*
 * Shows the diamond count from `CurrencyOffsetService`, refreshed when either the player's coins
 * or the offset of coins still in flight changes. When the bar is copied, the original stops being
 * the loot target and the copy takes over; when the copy goes, the role returns.
 */
#include "hud/bars/DiamondBar.h"

#include "dialogs/shop/UIShopDialog.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/loot/CurrencyOffsetService.h"
#include "ui/loot/LootHudManager.h"
#include "ui/loot/LootType.h"

namespace Velmora {
namespace {

const Engine::Registered<DiamondBar> registered;

}  // namespace

void DiamondBar::Describe(Engine::Fields& fields) {
    HUDTopMenuBar::Describe(fields);
    fields.Optional("activeClick", _activeClick);
    fields.Required("lootTarget", _lootTarget);
    fields.Optional("plusIcon", _plusIcon);
}

void DiamondBar::InitMenuBar() {
    RegisterEvent();
    if (_activeClick) _addButton->Bind(*this, [] { UIShopDialog::Show().ScrollToCoin(); });
    _addButton->SetInteractable(_activeClick);
    ShowPlusIcon(true);
    RefreshData();
}

void DiamondBar::RefreshData() {
    const int coin = CurrencyOffsetService::Instance().DisplayedCoins();
    // A change of coins and one of the offset can leave the same number, and then the text is not
    // written again. The first refresh does write, even for 0, because an empty optional equals no
    // number.
    if (coin == _displayCoin) return;
    _displayCoin = coin;
    _dataTMP->SetText(std::to_string(coin));
}

void DiamondBar::RegisterLootTarget() {
    LootHudManager::Instance().AddLootTarget(LootType::Coin(), GetObject());
}

// Removal goes by the loot type alone and does not say which bar is meant.
void DiamondBar::UnRegisterLootTarget() {
    LootHudManager::Instance().RemoveLootTarget(LootType::Coin());
}

void DiamondBar::RegisterEvent() {
    _coinsChanged = Player().OnCoinsChanged.Subscribe([this](int) { RefreshData(); });
    _offsetChanged =
        CurrencyOffsetService::Instance().onCurrencyOffsetChanged.Subscribe([this](Currency currency, bool) {
            if (currency == Currency::Coins) RefreshData();
        });
}

void DiamondBar::UnRegisterEvent() {
    _coinsChanged = {};
    _offsetChanged = {};
}

void DiamondBar::OnCloneCreate_Origin() {
    ShowPlusIcon(false);
    UnRegisterLootTarget();
}

void DiamondBar::OnCloneDestroy_Origin() {
    ShowPlusIcon(true);
    RegisterLootTarget();
}

void DiamondBar::OnCloneCreate_Clone() {
    InitMenuBar();
    // Has to follow `InitMenuBar`, which turns the icon on.
    ShowPlusIcon(false);
    RegisterLootTarget();
}

void DiamondBar::OnCloneDestroy_Clone() {
    UnRegisterEvent();
    UnRegisterLootTarget();
}

void DiamondBar::ShowPlusIcon(bool shown) {
    if (_plusIcon) _plusIcon->SetActive(shown);
}

}  // namespace Velmora
