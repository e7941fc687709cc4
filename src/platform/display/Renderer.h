#pragma once

#include <cstdint>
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
    Texture() : _version(NextVersion()) {}
    virtual ~Texture() = default;

    virtual glm::ivec2 Size() const = 0;

    /// Copies four bytes a pixel (R, G, B, A) into a region of the texture. `pitch` is the bytes from row to row.
    virtual void Update(PixelRect region, const void* pixels, int pitch) = 0;

    /// Changes with every update. No two textures, not even one that takes the address of another, share a version.
    std::uint64_t Version() const { return _version; }

protected:
    /// For the implementations of Update.
    void Changed() { _version = NextVersion(); }

private:
    static std::uint64_t NextVersion();

    std::uint64_t _version;
};

struct Vertex {
    glm::vec2 position{};  ///< Pixels from the top left corner, y down.
    Rgba color;            ///< Multiplies the texture.
    glm::vec2 uv{};        ///< From (0, 0) at the top left to (1, 1). Nothing outside that is allowed: no wrapping.
};

/// Normal and additive blending take premultiplied colours; Replace writes them as they are, alpha too.
enum class Blend : std::uint8_t { Normal, Additive, Replace };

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

    /// Lifts the clip. True when the picture of the last frame is still there, to be drawn over where it changed;
    /// otherwise the picture starts black.
    virtual bool BeginFrame() = 0;

    /// Limits the draws that follow.
    virtual void SetClip(std::optional<PixelRect> clip) = 0;

    /// One draw call: three indices a triangle, of either winding. Without a texture the colours are drawn plain.
    virtual void Draw(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      Blend blend = Blend::Normal) = 0;

    /// The picture as drawn so far.
    virtual Bitmap ReadPixels() = 0;

    /// Shows the picture. A renderer may skip that when nothing was drawn since the last time.
    virtual void Present() = 0;
};

}  // namespace Platform
