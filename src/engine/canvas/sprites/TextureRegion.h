#pragma once

#include "engine/core/Geometry.h"

namespace Platform {
class Texture;
}

namespace Engine {

/// A part of a texture; without a texture, a plain fill.
struct TextureRegion {
    const Platform::Texture* texture = nullptr;
    /// As shares of the texture's size, from its top left corner, y down.
    Rect uv{{0, 0}, {1, 1}};

    /// A part of this part, given in shares of it with y up, as rectangles on the canvas are.
    TextureRegion Part(const Rect& shares) const {
        const Vec2 topLeft(shares.position.x, 1 - shares.position.y - shares.size.y);
        return {texture, {uv.position + topLeft * uv.size, shares.size * uv.size}};
    }
};

}  // namespace Engine
