/*
 * Picks the picture of a shop offer by type and index, and the vertical offset that goes with its
 * type. Each type has its own list of pictures, but only two offsets exist.
 */
#include "ui/settings/rewards/ShopSetting.h"

#include "platform/Log.h"

namespace Velmora {

void ShopSetting::Describe(Engine::Fields& fields) {
    fields.Required("timeSkipSprite", timeSkipSprite);
    fields.Required("coinSprite", coinSprite);
    fields.Required("bonusSprite", bonusSprite);

    fields.Required("otherIconOffsetY", otherIconOffsetY);
    fields.Required("gemIconOffsetY", gemIconOffsetY);
}

Engine::Sprite ShopSetting::GetShopIconByType(ShopItemType type, int index) const {
    // A negative index such as -1 becomes a huge size_t, so at() throws for it too.
    const auto place = static_cast<size_t>(index);
    switch (type) {
        case ShopItemType::TimeSkip:
            return timeSkipSprite.at(place);
        case ShopItemType::Coin:
            return coinSprite.at(place);
        case ShopItemType::Bonus:
            return bonusSprite.at(place);
    }
    // Only a value outside the enum gets here.
    Platform::Log::Error("GetShopIconByType 未支持的商品类型");
    return {};
}

float ShopSetting::GetIconOffsetByType(ShopItemType type) const {
    switch (type) {
        case ShopItemType::TimeSkip:
        // Time skips and bonuses share one offset; coins have their own.
        case ShopItemType::Bonus:
            return otherIconOffsetY;
        case ShopItemType::Coin:
            return gemIconOffsetY;
    }
    Platform::Log::Error("GetIconOffsetByType 未支持的商品类型");
    return 0;
}

}  // namespace Velmora
