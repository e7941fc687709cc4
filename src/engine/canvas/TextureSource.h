#pragma once

namespace Platform {
class Texture;
}

namespace Engine {

/// A changing picture that does its work only when it is about to be seen.
class TextureSource {
public:
    virtual ~TextureSource() = default;

    /// Called while drawing. The texture lasts until the next frame; null shows nothing.
    virtual const Platform::Texture* TextureToDraw() = 0;
};

}  // namespace Engine
