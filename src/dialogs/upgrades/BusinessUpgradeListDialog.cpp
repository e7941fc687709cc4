/*
 * Runs the upgrade page by letting one selected tab drive two lists and a currency bar. Each list
 * gets its own logic object, bound to cash or angel for good, and the tab type goes to both lists
 * on each selection. The red points are redrawn after a tab change and whenever the notification
 * service reports a change in what is affordable.
 */
#include "dialogs/upgrades/BusinessUpgradeListDialog.h"

#include "dialogs/tabs/UIManagerTabGroup.h"
#include "dialogs/upgrades/BusinessUpgradeListLogic.h"
#include "dialogs/upgrades/UIUpgradeListView.h"
#include "economy/notices/GameNotify.h"
#include "engine/scene/ComponentTypes.h"

namespace Velmora {
namespace {

const Engine::Registered<BusinessUpgradeListDialog> registered;

}  // namespace

void BusinessUpgradeListDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("currencyBar", _currencyBar);
    fields.Required("tabGroup", _tabGroup);
    fields.Required("cashUpgradeListView", _cashUpgradeListView);
    fields.Required("angelUpgradeListView", _angelUpgradeListView);
}

void BusinessUpgradeListDialog::OnInit() {
    _tabGroup->Setup(Engine::WhileAlive(*this, [this](CurrencyTabType type) { OnTabSelect(type); }));
    _cashUpgradeListView->Setup(std::make_shared<BusinessUpgradeListLogic>(CurrencyTabType::Cash));
    _angelUpgradeListView->Setup(std::make_shared<BusinessUpgradeListLogic>(CurrencyTabType::Angel));
    // Applies the starting tab by hand. It follows both Setup calls because it refreshes the
    // lists.
    OnTabSelect(_tabGroup->CurrentSelectTabType());

    GameNotify& notify = GameNotify::Instance();
    notify.OnAffordableCashUpgradeableStateUpdate.Subscribe(*this, [this] { RefreshTabRedPoint(); });
    notify.OnAffordableAngelUpgradeableStateUpdate.Subscribe(*this, [this] { RefreshTabRedPoint(); });
}

void BusinessUpgradeListDialog::OnTabSelect(CurrencyTabType type) {
    _cashUpgradeListView->Refresh(type);
    _angelUpgradeListView->Refresh(type);
    _currencyBar->SetCurSelectTab(type);
    // Marked as read before the red points are redrawn, so that they reflect the state after the
    // reading.
    if (type == CurrencyTabType::Angel) GameNotify::Instance().ReadAffordableAngelUpgradeableNotification();
    RefreshTabRedPoint();
}

void BusinessUpgradeListDialog::RefreshTabRedPoint() {
    const GameNotify& notify = GameNotify::Instance();
    _tabGroup->RefreshRedPoints(notify.CanAffordCashUpgradeable(), notify.CanAffordAngelUpgradeable());
}

}  // namespace Velmora
