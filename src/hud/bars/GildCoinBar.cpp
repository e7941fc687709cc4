/*
 * Shows the gold ticket count and offers the bar as the place tickets fly to. `Setup` subscribes,
 * registers the target and draws the first value, and `OnRecycle` undoes the subscriptions and the
 * target.
 */
#include "hud/bars/GildCoinBar.h"

#include "dialogs/gild/UIGildDialog.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/dialog/UIManager.h"
#include "ui/loot/CurrencyOffsetService.h"
#include "ui/loot/LootHudManager.h"
#include "ui/loot/LootType.h"

namespace Velmora {
namespace {

const Engine::Registered<GildCoinBar> registered;

}  // namespace

void GildCoinBar::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("lootTarget", _lootTarget);
    fields.Required("numberTMP", _numberTMP);
    fields.Optional("actionButton", _actionButton);
}

void GildCoinBar::Setup() {
    _ticketsChanged = Player().OnGoldTicketsChanged.Subscribe([this](int) { RefreshView(); });
    // The count shown depends on the tickets in flight too, so a change of their offset redraws
    // it; offsets of other currencies are ignored.
    _offsetChanged =
        CurrencyOffsetService::Instance().onCurrencyOffsetChanged.Subscribe([this](Currency currency, bool) {
            if (currency == Currency::GoldTickets) RefreshView();
        });
    RegisterLootTarget();
    RefreshView();
    // A bar without a button only displays the count.
    if (_actionButton) _actionButton->Bind(*this, [this] { OnClickGoldCoinActionButton(); });
}

void GildCoinBar::OnRecycle() {
    // Assigning an empty subscription ends the old one, so no later change reaches `RefreshView`.
    _ticketsChanged = {};
    _offsetChanged = {};
    UnRegisterLootTarget();
}

void GildCoinBar::RefreshView() {
    _numberTMP->SetText(std::to_string(CurrencyOffsetService::Instance().DisplayedGoldTickets()));
}

void GildCoinBar::RegisterLootTarget() {
    LootHudManager::Instance().AddLootTarget(LootType::GoldTicket(), GetObject());
}

void GildCoinBar::UnRegisterLootTarget() {
    LootHudManager::Instance().RemoveLootTarget(LootType::GoldTicket());
}

void GildCoinBar::OnClickGoldCoinActionButton() {
    UIGildDialog::Show("bar").SetupSelectGildPage();
}

}  // namespace Velmora
