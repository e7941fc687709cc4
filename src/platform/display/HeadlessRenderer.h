#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Renderer.h"

namespace Platform {

/// A renderer without a window. It only records the frame, which costs next to nothing; ReadPixels plays the record
/// back through the real renderer off screen, and so gives the picture that a window would show. It keeps no picture
/// from frame to frame, so every frame is drawn whole.
class HeadlessRenderer : public Renderer {
public:
    static constexpr glm::ivec2 DefaultSize{540, 960};

    struct DrawCall {
        std::shared_ptr<const Bitmap> texture;
        std::optional<PixelRect> clip;
        Blend blend = Blend::Normal;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    explicit HeadlessRenderer(glm::ivec2 size = DefaultSize);

    void Resize(glm::ivec2 size) { _size = size; }

    /// The draws since BeginFrame.
    const std::vector<DrawCall>& DrawCalls() const { return _calls; }
    std::span<const Vertex> VerticesOf(const DrawCall& call) const;

    glm::ivec2 Size() const override { return _size; }
    std::unique_ptr<Texture> CreateTexture(glm::ivec2 size) override;
    bool BeginFrame() override;
    void SetClip(std::optional<PixelRect> clip) override { _clip = clip; }
    void Draw(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
              Blend blend = Blend::Normal) override;
    Bitmap ReadPixels() override;
    void Present() override {}

private:
    glm::ivec2 _size;
    std::optional<PixelRect> _clip;
    std::vector<DrawCall> _calls;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace Platform
