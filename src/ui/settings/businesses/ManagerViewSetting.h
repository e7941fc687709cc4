#pragma once

#include <string>

#include "engine/canvas/sprites/Sprite.h"

namespace Velmora {

/// The portraits of the managers.
struct ManagerViewSetting {
    // The name of a portrait's sprite, with {0} for its id.
    std::string portraitName;

    /// None for an id without a portrait.
    Engine::Sprite GetManagerSpriteById(int id) const;

    void Describe(Engine::Fields& fields);
};

}  // namespace Velmora
