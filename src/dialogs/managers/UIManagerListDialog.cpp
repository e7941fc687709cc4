/*
 * Joins the cash and angel manager lists under one tab group with a shared currency bar. OnInit
 * sets up the tabs and both lists, selects the current tab and then listens for changes in what is
 * affordable. Tab changes and those notices both end in RefreshTabRedPoint, which reads the
 * current answers from GameNotify.
 */
#include "dialogs/managers/UIManagerListDialog.h"

#include "dialogs/managers/UIManagerList.h"
#include "dialogs/tabs/UIManagerTabGroup.h"
#include "economy/notices/GameNotify.h"
#include "engine/scene/ComponentTypes.h"

namespace Velmora {
namespace {

const Engine::Registered<UIManagerListDialog> registered;

}  // namespace

void UIManagerListDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("currencyBar", _currencyBar);
    fields.Required("tabGroup", _tabGroup);
    fields.Required("cashManagerList", _cashManagerList);
    fields.Required("angelManagerList", _angelManagerList);
}

void UIManagerListDialog::OnInit() {
    _tabGroup->Setup(Engine::WhileAlive(*this, [this](CurrencyTabType type) { OnTabSelect(type); }));
    _cashManagerList->Setup();
    _angelManagerList->Setup();
    // Comes after both list set-ups, because selecting a tab refreshes the two lists.
    OnTabSelect(_tabGroup->CurrentSelectTabType());

    GameNotify& notify = GameNotify::Instance();
    notify.OnAffordableCashManagerStateUpdate.Subscribe(*this, [this] { RefreshTabRedPoint(); });
    notify.OnAffordableAngelManagerStateUpdate.Subscribe(*this, [this] { RefreshTabRedPoint(); });
}

void UIManagerListDialog::OnRecycle() {
    // Stops rows that are still being built a frame at a time.
    _cashManagerList->OnRecycle();
    _angelManagerList->OnRecycle();
}

void UIManagerListDialog::OnTabSelect(CurrencyTabType type) {
    _cashManagerList->Refresh(type);
    _angelManagerList->Refresh(type);
    _currencyBar->SetCurSelectTab(type);
    // Opening the angel tab counts as reading its notice. This precedes the red dot refresh, so
    // the dots are drawn from the state after the reading.
    if (type == CurrencyTabType::Angel) GameNotify::Instance().ReadAffordableAngelManagerNotification();
    RefreshTabRedPoint();
}

void UIManagerListDialog::RefreshTabRedPoint() {
    const GameNotify& notify = GameNotify::Instance();
    _tabGroup->RefreshRedPoints(notify.CanAffordCashManager(), notify.CanAffordAngelManager());
}

}  // namespace Velmora
