/*
 * Keeps the registry of loot counters and decides which object the flying sprites are parented to.
 * Sprites without a layer go into the loot container, while those with one share a canvas that is
 * made when first needed and sorted again at each such request.
 */
#include "ui/loot/LootHudManager.h"

#include <cmath>
#include <numbers>

#include "engine/canvas/Canvas.h"
#include "engine/fields/Fields.h"
#include "engine/scene/ComponentTypes.h"
#include "platform/Service.h"
#include "ui/dialog/UIManager.h"

namespace Velmora {
namespace {

const Engine::Registered<LootHudManager> registered;

constexpr int OrderOnOtherLayers = 100;

}  // namespace

void LootHudManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("lootContainer", _lootContainer);
}

Engine::Object* LootHudManager::GetTarget(const LootType& type) const {
    const auto found = _lootTargetLookup.find(&type);
    return found == _lootTargetLookup.end() ? nullptr : found->second.Get();
}

Engine::Object& LootHudManager::GetLootParent(LootLayer layerId) {
    // Tests whether a layer was given at all, not what its value is.
    if (!layerId) return *_lootContainer;
    const bool isAmongDialogs = layerId == Engine::SortingLayer::Dialog;
    Engine::Canvas& canvas = DynamicCanvas();
    canvas.SetSortingLayer(*layerId);
    // When CurDialogBaeDepth gives 30, the loot is sorted at 31.
    canvas.SetSortingOrder(isAmongDialogs ? UIManager::Instance().CurDialogBaeDepth() + 1 : OrderOnOtherLayers);
    return canvas.GetObject();
}

Engine::Vec2 LootHudManager::NextScatterDirection() {
    // Seeded once from the platform's generator; later directions continue this manager's own
    // sequence.
    if (!_random) _random.emplace(Platform::Use<Platform::Random>().Next());
    const float angle = _random->Range(0.0F, 2 * std::numbers::pi_v<float>);
    return {std::cos(angle), std::sin(angle)};
}

Engine::Canvas& LootHudManager::DynamicCanvas() {
    if (!_lootDynamicCanvas) {
        _lootDynamicCanvas = _lootContainer->CreateChild("DynamicCanvas").AddComponent<Engine::Canvas>();
        _lootDynamicCanvas->SetOverrideSorting(true);
    }
    return *_lootDynamicCanvas;
}

}  // namespace Velmora
