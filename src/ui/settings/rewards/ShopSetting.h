#pragma once

#include <vector>

#include "engine/canvas/sprites/Sprite.h"

namespace Velmora {

enum class ShopItemType { TimeSkip = 0, Coin = 1, Bonus = 2 };

/// The pictures of the shop's offers. An unknown type logs an error and gives no sprite or 0.
struct ShopSetting {
    // In the order of the offers.
    std::vector<Engine::Sprite> timeSkipSprite;
    std::vector<Engine::Sprite> coinSprite;
    std::vector<Engine::Sprite> bonusSprite;

    // How far above the centre of its card a picture sits.
    float otherIconOffsetY = 0;
    float gemIconOffsetY = 0;

    /// Throws std::out_of_range for an index without a picture.
    Engine::Sprite GetShopIconByType(ShopItemType type, int index) const;
    float GetIconOffsetByType(ShopItemType type) const;

    void Describe(Engine::Fields& fields);
};

}  // namespace Velmora
