#pragma once

#include <map>
#include <optional>

#include "engine/canvas/Sorting.h"
#include "engine/scene/MonoSingleton.h"
#include "platform/Random.h"

namespace Engine {
class Canvas;
}

namespace Velmora {

class LootType;

/// The sorting layer on which loot is shown. Without one it is shown in the loot container, just above the HUD.
using LootLayer = std::optional<Engine::SortingLayer>;

/// Knows the counter that each kind of loot flies to, and holds the flying sprites. It lives in "MainScene".
class LootHudManager : public Engine::MonoSingleton<LootHudManager> {
public:
    void Describe(Engine::Fields& fields) override;

    /// `target` has an `ILootTarget`. It replaces the kind's earlier one.
    void AddLootTarget(const LootType& key, Engine::Object& target) { _lootTargetLookup[&key] = target; }
    void RemoveLootTarget(const LootType& key) { _lootTargetLookup.erase(&key); }
    Engine::Object* GetTarget(const LootType& type) const;

    /// On the dialog layer it is in front of the dialogs that are open now.
    Engine::Object& GetLootParent(LootLayer layerId = {});
    /// A random vector of length 1.
    Engine::Vec2 NextScatterDirection();

private:
    Engine::Canvas& DynamicCanvas();

    Engine::Handle<Engine::Object> _lootContainer;
    std::map<const LootType*, Engine::Handle<Engine::Object>> _lootTargetLookup;
    /// All bursts with a layer share it; the latest decides where it is sorted.
    Engine::Handle<Engine::Canvas> _lootDynamicCanvas;
    std::optional<Platform::Random> _random;
};

}  // namespace Velmora
