/*
 * Prepares pooled objects to carry loot sprites and gives them back clean of their last flight.
 * Spawning picks a prefab by loot type, fills in the sprite through the virtual Show, then places
 * the item and chooses where it scatters to. Whatever a flight alters must be reset in Recycle or
 * set again on each spawn, because the same object serves many bursts.
 */
#include "ui/loot/LootItemDisplay.h"

#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/layout/AspectRatioFitter.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/pools/ObjectPool.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/rewards/LootConfigurationSettings.h"

namespace Velmora {
namespace {

const Engine::Registered<LootItemDisplay> registered;
const Engine::Registered<NumCashLootItemDisplay> registeredNumCash;

const Engine::Prefab& TemplateFor(const LootType& lootType) {
    const LootConfigurationSettings& settings = ViewSettings().GetLootConfigurationSettings();
    // Kinds are told apart by address, so the argument must be the settings' own object and not a
    // copy.
    return &lootType == &settings.NumCashType ? settings.NumCashLootItemPrefab : settings.LootItemPrefab;
}

}  // namespace

LootItemDisplay& LootItemDisplay::SpawnLootItem(const LootType& lootType, const LootSprite& sprite,
                                                Engine::Vec2 spawningPosition, float scatterDistance,
                                                LootLayer layerId) {
    LootHudManager& hud = LootHudManager::Instance();
    Engine::Object& object = ObjectPool::Spawn(TemplateFor(lootType), hud.GetLootParent(layerId));
    auto& item = object.RequireComponent<LootItemDisplay>();
    item.Show(sprite, lootType.SpriteSize());

    const Engine::Vec2 direction = hud.NextScatterDirection();
    item._targetExplosionPosition = spawningPosition + direction * scatterDistance;
    object.Transform().SetWorldPosition(spawningPosition);
    // With a lean of 20, a direction of (1, 0) gives -20 degrees, (-1, 0) gives 20, and straight
    // up or down gives none.
    object.Transform().SetLocalRotation(-direction.x * item._lean);
    return item;
}

void LootItemDisplay::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("spriteImage", _spriteImage);
    fields.Optional("aspectRatioFitter", _aspectRatioFitter);
    fields.Optional("lean", _lean);
}

void LootItemDisplay::Recycle() {
    // The flight's scale and alpha curves would otherwise leave their last values on the next item
    // spawned from the pool.
    Transform().SetLocalScale(1);
    GetObject().RequireComponent<Engine::CanvasGroup>().SetAlpha(1);
    ObjectPool::Recycle(*this);
}

void LootItemDisplay::Show(const LootSprite& sprite, Engine::Vec2 size) {
    const bool hasOwnShape = size == Engine::Vec2(0, 0);
    const Engine::Vec2 nativeSize = sprite.sprite.Size();
    _spriteImage->SetSprite(sprite.sprite);
    _spriteImage->Transform().SetSize(hasOwnShape ? nativeSize : size);
    if (!_aspectRatioFitter) return;
    // Set both ways, since a reused item may come from a kind with the other setting. A fixed size
    // needs the fitter off, or it could reshape the image.
    _aspectRatioFitter->SetEnabled(hasOwnShape);
    _aspectRatioFitter->SetAspectRatio(nativeSize.x / nativeSize.y);
}

void NumCashLootItemDisplay::Describe(Engine::Fields& fields) {
    LootItemDisplay::Describe(fields);
    fields.Required("numTMP", _numTMP);
}

void NumCashLootItemDisplay::Show(const LootSprite& sprite, Engine::Vec2 size) {
    LootItemDisplay::Show(sprite, size);
    // Without an amount the text is emptied, so that a reused item does not show its previous one.
    _numTMP->SetText(sprite.UserData ? std::string("+").append(sprite.UserData->ToString()) : std::string());
}

}  // namespace Velmora
