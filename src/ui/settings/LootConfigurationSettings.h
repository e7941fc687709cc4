#pragma once

#include "engine/tween/AnimationCurve.h"

namespace Velmora {

/// The tuning of flying loot.
struct LootConfigurationSettings {
    // The scatter: its seconds, and its world units a second.
    float ExplosionDuration = 0;
    float ExplosionMoveSpeed = 0;

    // The way to the target, over the time of the flight.
    Engine::AnimationCurve MoveSpeedCurve;

    void Describe(Engine::Fields& fields);
};

}  // namespace Velmora
