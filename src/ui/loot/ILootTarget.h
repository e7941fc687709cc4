#pragma once

#include "engine/scene/RectTransform.h"

namespace Velmora {

/// A counter that loot flies to. Its object is registered with `LootHudManager`.
class ILootTarget {
public:
    virtual ~ILootTarget() = default;

    /// The part of the counter that loot flies to, usually its icon.
    virtual const Engine::RectTransform& GetTargetTrans() const = 0;
    virtual Engine::Rect GetLootTargetWorldRect() const { return GetTargetTrans().WorldBounds(); }

    /// A burst towards it has begun.
    virtual void OnCollectableItemSpawned() {}
    /// One sprite has touched it.
    virtual void DidCollect() {}
    /// Every sprite of a burst has landed.
    virtual void OnLootFinished() {}
};

}  // namespace Velmora
