/*
 * Keeps the shown cash and revenue up to date by comparing them in each late frame with the values
 * last drawn. ShowCash and ShowRevenue both draw a value and remember it, so text is set only
 * after a change. The bar also registers itself as the target for cash loot, a role that passes to
 * a clone while one exists.
 */
#include "hud/bars/MoneyBar.h"

#include "economy/BusinessService.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/records/UserData.h"
#include "ui/indicators/AnimationHolder.h"
#include "ui/loot/CurrencyOffsetService.h"
#include "ui/loot/LootHudManager.h"
#include "ui/loot/LootType.h"

namespace Velmora {
namespace {

const Engine::Registered<MoneyBar> registered;

}  // namespace

void MoneyBar::Describe(Engine::Fields& fields) {
    CloneableView::Describe(fields);
    fields.Required("cashLootTarget", _cashLootTarget);
    fields.Required("numberTMP", _numberTMP);
    fields.Required("cashRevenueTMP", _cashRevenueTMP);
    fields.Optional("animationHolder", _animationHolder);
}

void MoneyBar::Setup(const UserData& userData) {
    ShowCash(userData.CurrentUserVariedData().Cash());
    ShowRevenue(BusinessService::Instance().GetDisplayPerSecondRevenue());
}

// Both kinds of cash lead to this one object. UnRegisterLootTarget has to remove the same two.
void MoneyBar::RegisterLootTarget() {
    LootHudManager::Instance().AddLootTarget(LootType::GetNumCashType(), GetObject());
    LootHudManager::Instance().AddLootTarget(LootType::Cash(), GetObject());
}

void MoneyBar::UnRegisterLootTarget() {
    LootHudManager::Instance().RemoveLootTarget(LootType::GetNumCashType());
    LootHudManager::Instance().RemoveLootTarget(LootType::Cash());
}

// The remembered cash is renewed on the silent path too, so small changes do not pile up until
// they set off a punch.
void MoneyBar::OnLateFrame() {
    const BigNumber cash = CurrencyOffsetService::Instance().DisplayedCash();
    if (!cash.ExactEquals(_displayCash)) {
        ShowCash(cash);
        Punch();
    } else if (cash.number != _displayCash.number) {
        // Too small a change to announce, but it may tip the last digit.
        ShowCash(cash);
    }

    const BigNumber revenue = BusinessService::Instance().GetDisplayPerSecondRevenue();
    if (!revenue.ExactEquals(_displayCashRevenuePerSec)) ShowRevenue(revenue);
}

// A clone draws its own numbers first, then takes over as loot target.
void MoneyBar::OnCloneCreate_Clone() {
    Setup(Player());
    RegisterLootTarget();
}

void MoneyBar::ShowCash(const BigNumber& cash) {
    _displayCash = cash;
    _numberTMP->SetText(cash.ToString());
    // Must follow SetText, since the preferred width depends on the new text.
    _numberTMP->Transform().SetSize(Engine::Axis::Horizontal, _numberTMP->PreferredWidth());
}

void MoneyBar::ShowRevenue(const BigNumber& revenue) {
    _displayCashRevenuePerSec = revenue;
    _cashRevenueTMP->SetText(FormatText(Text_Cash_Revenue_Template, revenue));
}

void MoneyBar::Punch() {
    if (_animationHolder) _animationHolder->RestartAnimation();
}

}  // namespace Velmora
