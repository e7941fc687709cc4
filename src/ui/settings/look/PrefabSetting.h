#pragma once

#include <vector>

#include "engine/assets/Prefab.h"

namespace Velmora {

/// Templates that code makes copies of.
struct PrefabSetting {
    // In the order of the HUD.
    std::vector<Engine::Prefab> SideButtonsPrefabs;

    // A business row's effects.
    Engine::Prefab DropMoney;
    Engine::Prefab ContinueDropMoneyPrefab;
    Engine::Prefab GildEffectPrefab;
    Engine::Prefab StarEffectPrefab;

    // The milestone banner.
    Engine::Prefab BreakpointEffectPrefab;

    // The shop's notification.
    Engine::Prefab PurchaseContentPrefab;

    // The prestige dialog's notification.
    Engine::Prefab AngelNotifiContentPrefab;

    // The question before many officers are spent.
    Engine::Prefab NotEnoughContentPrefab;

    void Describe(Engine::Fields& fields);
};

}  // namespace Velmora
