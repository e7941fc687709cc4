/*
 * Opens the manager list and shows a dot while a cash or an angel manager can be paid for. Two
 * events set off the same refresh, which asks for both states again.
 */
#include "hud/buttons/ManagerButton.h"

#include "economy/notices/GameNotify.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/dialog/UIManager.h"

namespace Velmora {
namespace {

const Engine::Registered<ManagerButton> registered;

}  // namespace

void ManagerButton::Initialized() {
    // Comes first because the base class drops existing subscriptions.
    HudBottomButton::Initialized();
    GameNotify& notify = GameNotify::Instance();
    notify.OnAffordableCashManagerStateUpdate.Subscribe(*this, [this] { RefreshRedDot(); });
    notify.OnAffordableAngelManagerStateUpdate.Subscribe(*this, [this] { RefreshRedDot(); });
    // The events report only changes, so the first state is read here.
    RefreshRedDot();
}

void ManagerButton::ShowDialog() {
    UIManager::Instance().ShowDialogSync(DialogID::DialogID_UIManagerListDialog);
}

void ManagerButton::RefreshRedDot() {
    const GameNotify& notify = GameNotify::Instance();
    ShowRedDot(notify.CanAffordCashManager() || notify.CanAffordAngelManager());
}

}  // namespace Velmora
