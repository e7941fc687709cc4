/*
 * Shows the shop's permanent profit boost and refreshes it whenever the shop reports a change.
 * `InitMenuBar` subscribes, binds the tap if the bar takes one, and then fills in the current
 * value.
 */
#include "hud/bars/BonusBar.h"

#include "dialogs/shop/UIShopDialog.h"
#include "economy/BusinessService.h"
#include "economy/shop/Shop.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/settings/text/UILocalizationSettings.h"

namespace Velmora {
namespace {

const Engine::Registered<BonusBar> registered;

}  // namespace

void BonusBar::Describe(Engine::Fields& fields) {
    HUDTopMenuBar::Describe(fields);
    fields.Optional("activeClick", _activeClick);
}

void BonusBar::InitMenuBar() {
    RegisterEvent();
    if (_activeClick) _addButton->Bind(*this, [] { UIShopDialog::Show().ScrollToBonus(); });
    _addButton->SetInteractable(_activeClick);
    RefreshData();
}

void BonusBar::RefreshData() {
    const double profit = BusinessService::Instance().GetShop().PermanentPropProfit();
    const bool hasBoost = profit > 0;
    // The bar is hidden by its scale, so its object stays active. With a profit of 0, a bar that
    // takes taps has scale 1 and reads "N/A", while one without taps has scale 0.
    Transform().SetLocalScale(hasBoost || _activeClick ? 1.0F : 0.0F);
    _dataTMP->SetText(hasBoost ? FormatText(EnglishText("format.bonus"), FormatNumber(profit, "G0")) : "N/A");
}

void BonusBar::RegisterEvent() {
    _bonusUpdated = BusinessService::Instance().GetShop().OnPropBonusUpdate.Subscribe([this](Shop&) { RefreshData(); });
}

}  // namespace Velmora
