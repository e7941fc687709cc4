#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/canvas/sprites/TextureRegion.h"
#include "engine/core/Singleton.h"
#include "platform/display/Renderer.h"

namespace Engine {

struct SpriteEntry;

/// Grey copies of the sprites that have been drawn grey. They share sheets, so that they batch.
class GreySprites : public Singleton<GreySprites> {
public:
    static constexpr float Brightness(float red, float green, float blue) {
        return 0.299F * red + 0.587F * green + 0.114F * blue;
    }

    TextureRegion RegionOf(const SpriteEntry& sprite);

private:
    TextureRegion Add(const SpriteEntry& sprite);
    /// The top left corner of a free place on the last sheet, which may be a new one.
    glm::ivec2 Reserve(glm::ivec2 size);

    std::unordered_map<const SpriteEntry*, TextureRegion> _regions;
    std::vector<std::unique_ptr<Platform::Texture>> _sheets;
    glm::ivec2 _next{0, 0};
    int _shelfHeight = 0;
};

}  // namespace Engine
