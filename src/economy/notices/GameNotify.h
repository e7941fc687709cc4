#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

namespace Velmora {

/// The red dots: whether the player can afford the next upgrade or manager. A dot for an officer price can be
/// dismissed, and then stays off until the next claim.
class GameNotify : public Engine::Singleton<GameNotify>, public Engine::Tracked {
public:
    static constexpr std::string_view KEY_HAS_READ_ANGEL_UPGRADEABLE_NOTIFICATION =
        "key_has_read_angel_upgradeable_notification";
    static constexpr std::string_view KEY_HAS_READ_ANGEL_MANAGER_NOTIFICATION =
        "key_has_read_angel_manager_notification";

    // Raised whenever the state was worked out, also without a change.
    Engine::Event<> OnAffordableCashUpgradeableStateUpdate;
    Engine::Event<> OnAffordableCashManagerStateUpdate;
    Engine::Event<> OnAffordableAngelUpgradeableStateUpdate;
    Engine::Event<> OnAffordableAngelManagerStateUpdate;

    /// After BusinessService::Initialize.
    void Setup();

    bool CanAffordCashUpgradeable() const { return _canAffordCashUpgradeable; }
    bool CanAffordCashManager() const { return _canAffordCashManager; }
    bool CanAffordAngelUpgradeable() const { return _canAffordAngelUpgradeable; }
    bool CanAffordAngelManager() const { return _canAffordAngelManager; }
    bool HasReadAngelUpgradeableNotification() const;
    bool HasReadAngelManagerNotification() const;

    void ReadAffordableAngelUpgradeableNotification();
    void ReadAffordableAngelManagerNotification();
    void UpdateAffordableCashUpgradeableState(bool canAfford);
    void UpdateAffordableCashManagerState(bool canAfford);

private:
    void RefreshCashStates();
    void RefreshAngelStates();
    void OnClaimed();
    void UpdateAffordableAngelUpgradeableState(bool canAfford);
    void UpdateAffordableAngelManagerState(bool canAfford);

    bool _canAffordCashUpgradeable = false;
    bool _canAffordCashManager = false;
    bool _canAffordAngelUpgradeable = false;
    bool _canAffordAngelManager = false;
};

}  // namespace Velmora
