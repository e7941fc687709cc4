#pragma once

#include <vector>

#include "engine/canvas/sprites/Sprite.h"

namespace Velmora {

struct BusinessViewItemSetting {
    int id = 0;
    Engine::Sprite sprite;  ///< The icon at twice the size.
    Engine::Sprite icon;

    void Describe(Engine::Fields& fields);
};

/// The icons of the businesses.
struct BusinessViewSetting {
    Engine::Sprite AngelIconSprite;
    Engine::Sprite BusinessAllIconSprite;
    std::vector<BusinessViewItemSetting> businesses;

    /// Null for an id that is no business.
    const BusinessViewItemSetting* GetBusinessSettingById(int id) const;
    Engine::Sprite GetBusinessIconSpriteById(int businessId) const;
    /// The same, and 0 gives the officers' icon and 99 that of all businesses.
    Engine::Sprite GetIconSpriteById(int id) const;

    void Describe(Engine::Fields& fields);
};

}  // namespace Velmora
