/*
 * Opens the upgrade list, greys the button until upgrades are unlocked, and shows a dot when a
 * cash or an angel upgrade can be paid for. The unlock and the two affordability events all end in
 * RefreshRedDot.
 */
#include "hud/buttons/UpgradeButton.h"

#include "economy/notices/EventBus.h"
#include "economy/notices/GameNotify.h"
#include "engine/scene/ComponentTypes.h"
#include "foundation/records/UserData.h"
#include "ui/dialog/UIManager.h"

namespace Velmora {
namespace {

const Engine::Registered<UpgradeButton> registered;

}  // namespace

void UpgradeButton::Initialized() {
    HudBottomButton::Initialized();
    EventBus::Instance().OnNewEventUnlocked.Subscribe(*this, [this](EventType type) {
        if (type == EventType::UPGRADE_UNLOCKED) SetUnlocked(true);
    });
    GameNotify& notify = GameNotify::Instance();
    notify.OnAffordableCashUpgradeableStateUpdate.Subscribe(*this, [this] { RefreshRedDot(); });
    notify.OnAffordableAngelUpgradeableStateUpdate.Subscribe(*this, [this] { RefreshRedDot(); });
    // Covers an unlock from before this call, while the subscription above covers a later one.
    SetUnlocked(Player().FeatureSwitcher.IsUpgradeUnlocked());
}

void UpgradeButton::ShowDialog() {
    UIManager::Instance().ShowDialogSync(DialogID::DialogID_BusinessUpgradeListDialog);
}

// The flag is set before the refresh, which reads it.
void UpgradeButton::SetUnlocked(bool unlocked) {
    _hudMenuUnlock = unlocked;
    SetMaterial(!unlocked);
    RefreshRedDot();
}

void UpgradeButton::RefreshRedDot() {
    const GameNotify& notify = GameNotify::Instance();
    // While the button is locked the dot stays off, even if an upgrade could be paid for.
    ShowRedDot(_hudMenuUnlock && (notify.CanAffordCashUpgradeable() || notify.CanAffordAngelUpgradeable()));
}

}  // namespace Velmora
