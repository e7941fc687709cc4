#pragma once

#include <memory>
#include <optional>
#include <span>

#include <glm/vec2.hpp>

#include "platform/Service.h"
#include "platform/display/Bitmap.h"

namespace Platform {

/// A picture that a renderer can draw, with premultiplied alpha and linear filtering. It must die before its renderer.
class Texture {
public:
    virtual ~Texture() = default;

    virtual glm::ivec2 Size() const = 0;

    /// Copies four bytes a pixel (R, G, B, A) into a region of the texture. `pitch` is the bytes from row to row.
    virtual void Update(PixelRect region, const void* pixels, int pitch) = 0;
};

struct Vertex {
    glm::vec2 position{};  ///< Pixels from the top left corner, y down.
    Rgba color;            ///< Multiplies the texture.
    glm::vec2 uv{};        ///< From (0, 0) at the top left to (1, 1). Nothing outside that is allowed: no wrapping.
};

enum class Blend { Normal, Additive };

/// Draws textured triangles. A service; main thread only. The application begins and presents each frame.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// In pixels. It follows the window.
    virtual glm::ivec2 Size() const = 0;

    /// A transparent texture.
    virtual std::unique_ptr<Texture> CreateTexture(glm::ivec2 size) = 0;

    /// A texture filled from tightly packed rows.
    virtual std::unique_ptr<Texture> CreateTextureFrom(glm::ivec2 size, const void* pixels);

    /// Clears the screen to black and lifts the clip.
    virtual void BeginFrame() = 0;

    /// Limits the draws that follow.
    virtual void SetClip(std::optional<PixelRect> clip) = 0;

    /// One draw call: three indices a triangle, of either winding. Without a texture the colours are drawn plain.
    virtual void Draw(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      Blend blend = Blend::Normal) = 0;

    /// What has been drawn since BeginFrame.
    virtual Bitmap ReadPixels() = 0;

    virtual void Present() = 0;
};

}  // namespace Platform
