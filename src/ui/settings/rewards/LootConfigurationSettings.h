#pragma once

#include "engine/assets/Prefab.h"
#include "ui/loot/LootType.h"

namespace Velmora {

/// The kinds of loot and how they fly.
struct LootConfigurationSettings {
    void Describe(Engine::Fields& fields);

    /// The seconds that a flight over that many world units takes.
    static float GetMoveTime(float moveDis);

    /// The seconds for which the first sprite scatters.
    float ExplosionDuration = 0.2F;
    /// World units a second.
    float ExplosionMoveSpeed = 1;
    /// The way covered over a flight's time, both from 0 to 1.
    Engine::AnimationCurve MoveSpeedCurve;

    SpriteRankLootType CashType;
    SpriteRankLootType CoinType;
    SpriteRankLootType GoldTicketType;
    SpriteRankLootType CashExpressType;
    Velmora::NumCashType NumCashType;

    Engine::Prefab LootItemPrefab;
    Engine::Prefab NumCashLootItemPrefab;
};

}  // namespace Velmora
