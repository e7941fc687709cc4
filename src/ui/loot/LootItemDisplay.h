#pragma once

#include "engine/scene/Component.h"
#include "ui/loot/LootHudManager.h"

namespace Engine {
class AspectRatioFitter;
class Image;
class Text;
}  // namespace Engine

namespace Velmora {

struct LootSprite;

/// The pooled item that carries one sprite through its flight. Its object has a `CanvasGroup`.
class LootItemDisplay : public Engine::Component {
public:
    /// The item is given a point to scatter to, `scatterDistance` world units away in a random direction.
    static LootItemDisplay& SpawnLootItem(const LootType& lootType, const LootSprite& sprite,
                                          Engine::Vec2 spawningPosition, float scatterDistance, LootLayer layerId);

    void Describe(Engine::Fields& fields) override;

    Engine::Vec2 targetExplosionPosition() const { return _targetExplosionPosition; }
    /// Undoes what its flight changed, and returns it to its pool.
    void Recycle();

protected:
    /// `size` is zero for the sprite's own shape.
    virtual void Show(const LootSprite& sprite, Engine::Vec2 size);

private:
    Engine::Handle<Engine::Image> _spriteImage;
    Engine::Handle<Engine::AspectRatioFitter> _aspectRatioFitter;
    /// The degrees by which an item that scatters straight to one side leans that way.
    float _lean = 0;
    Engine::Vec2 _targetExplosionPosition{0, 0};
};

/// An item with the amount of cash written beside its sprite.
class NumCashLootItemDisplay : public LootItemDisplay {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Show(const LootSprite& sprite, Engine::Vec2 size) override;

    Engine::Handle<Engine::Text> _numTMP;
};

}  // namespace Velmora
