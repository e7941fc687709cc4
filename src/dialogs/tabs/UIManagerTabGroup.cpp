/*
 * Puts currency types in place of the tab indexes of UITabGroup, and decides which tab shows a red
 * point. The casts both ways rely on each CurrencyTabType value being equal to its tab's index.
 */
#include "dialogs/tabs/UIManagerTabGroup.h"

#include "dialogs/tabs/UIManagerTab.h"
#include "engine/fields/Fields.h"
#include "engine/scene/ComponentTypes.h"

namespace Velmora {
namespace {

const Engine::Registered<UIManagerTabGroup> registered;

}  // namespace

void UIManagerTabGroup::Describe(Engine::Fields& fields) {
    UITabGroup::Describe(fields);
    fields.Required("cashTab", _cashTab);
    fields.Required("angelTab", _angelTab);
}

void UIManagerTabGroup::Setup(std::function<void(CurrencyTabType)> onTabSelect) {
    const auto onIndexSelect = [onTabSelect = std::move(onTabSelect)](int index) {
        onTabSelect(static_cast<CurrencyTabType>(index));
    };
    UITabGroup::Setup(onIndexSelect, static_cast<int>(CurrencyTabType::Cash));
}

void UIManagerTabGroup::RefreshRedPoints(bool cashOfferWaits, bool angelOfferWaits) {
    const bool onCashTab = CurrentSelectTabType() == CurrencyTabType::Cash;
    // If both offers wait while the cash tab is selected, only the angel tab gets a point.
    _cashTab->RefreshRedPointState(cashOfferWaits && !onCashTab);
    _angelTab->RefreshRedPointState(angelOfferWaits && onCashTab);
}

}  // namespace Velmora
