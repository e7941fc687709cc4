/*
 * Keeps four flags that say whether an upgrade or a manager can be bought with cash or with
 * angels, and raises an event after each write. Setup ties them to changes in the two balances and
 * to the angel claim. The angel flags also depend on two saved read marks: reading a notice sets
 * its mark and clears its flag, and a claim wipes both marks.
 */
#include "economy/notices/GameNotify.h"

#include "economy/BusinessService.h"
#include "economy/prestige/Angel.h"
#include "foundation/records/UserData.h"
#include "foundation/save/PlayerPrefsHelper.h"

namespace Velmora {

void GameNotify::Setup() {
    Player().OnCashChanged.Subscribe(*this, [this](const BigNumber&) { RefreshCashStates(); });
    Player().OnAngelChanged.Subscribe(*this, [this](const BigNumber&) { RefreshAngelStates(); });
    BusinessService::Instance().GetAngel().OnClaimed.Subscribe(*this, [this](bool) { OnClaimed(); });
    // The flags start as false, so these two calls bring them in line with the current balances
    // without waiting for a change.
    RefreshAngelStates();
    RefreshCashStates();
}

void GameNotify::RefreshCashStates() {
    const BusinessService& economy = BusinessService::Instance();
    // Cash notices have no read mark, so a value passed to the public setters from outside lasts
    // only until the next refresh works it out anew.
    UpdateAffordableCashUpgradeableState(economy.GetPrimaryAffordableUpgradeable(CostType::Cash) != nullptr);
    UpdateAffordableCashManagerState(economy.GetPrimaryAffordableManager(CostType::Cash) != nullptr);
}

void GameNotify::RefreshAngelStates() {
    const BusinessService& economy = BusinessService::Instance();
    // Once the mark is set the result is false, however often the angel balance changes.
    UpdateAffordableAngelUpgradeableState(economy.GetPrimaryAffordableUpgradeable(CostType::Angel) &&
                                          !HasReadAngelUpgradeableNotification());
    UpdateAffordableAngelManagerState(economy.GetPrimaryAffordableManager(CostType::Angel) &&
                                      !HasReadAngelManagerNotification());
}

void GameNotify::OnClaimed() {
    // The marks are wiped before the refresh that reads them. The other way round, a dismissed
    // notice would stay off until the next angel change.
    PlayerPrefsHelper::SetValue(KEY_HAS_READ_ANGEL_UPGRADEABLE_NOTIFICATION, false);
    PlayerPrefsHelper::SetValue(KEY_HAS_READ_ANGEL_MANAGER_NOTIFICATION, false);
    RefreshAngelStates();
    RefreshCashStates();
}

bool GameNotify::HasReadAngelUpgradeableNotification() const {
    // With nothing saved under the key, the notice counts as unread.
    return PlayerPrefsHelper::GetValue(KEY_HAS_READ_ANGEL_UPGRADEABLE_NOTIFICATION, false);
}

bool GameNotify::HasReadAngelManagerNotification() const {
    return PlayerPrefsHelper::GetValue(KEY_HAS_READ_ANGEL_MANAGER_NOTIFICATION, false);
}

void GameNotify::ReadAffordableAngelUpgradeableNotification() {
    // The mark is saved before the event is raised, so a refresh set off by a listener already
    // finds the notice read.
    PlayerPrefsHelper::SetValue(KEY_HAS_READ_ANGEL_UPGRADEABLE_NOTIFICATION, true);
    UpdateAffordableAngelUpgradeableState(false);
}

void GameNotify::ReadAffordableAngelManagerNotification() {
    PlayerPrefsHelper::SetValue(KEY_HAS_READ_ANGEL_MANAGER_NOTIFICATION, true);
    UpdateAffordableAngelManagerState(false);
}

void GameNotify::UpdateAffordableCashUpgradeableState(bool canAfford) {
    _canAffordCashUpgradeable = canAfford;
    OnAffordableCashUpgradeableStateUpdate.Raise();
}

void GameNotify::UpdateAffordableCashManagerState(bool canAfford) {
    _canAffordCashManager = canAfford;
    OnAffordableCashManagerStateUpdate.Raise();
}

void GameNotify::UpdateAffordableAngelUpgradeableState(bool canAfford) {
    _canAffordAngelUpgradeable = canAfford;
    OnAffordableAngelUpgradeableStateUpdate.Raise();
}

void GameNotify::UpdateAffordableAngelManagerState(bool canAfford) {
    _canAffordAngelManager = canAfford;
    OnAffordableAngelManagerStateUpdate.Raise();
}

}  // namespace Velmora
