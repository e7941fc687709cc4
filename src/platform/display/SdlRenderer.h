#pragma once

#include <memory>

#include "platform/display/Renderer.h"

struct SDL_Renderer;
struct SDL_Window;

namespace Platform {

/// Draws into a window. Presenting does not wait for the display: the main loop sets the pace.
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Window& window);

    glm::ivec2 Size() const override;
    std::unique_ptr<Texture> CreateTexture(glm::ivec2 size) override;
    std::unique_ptr<Texture> CreateTextureFrom(glm::ivec2 size, const void* pixels) override;
    void BeginFrame() override;
    void SetClip(std::optional<PixelRect> clip) override;
    void Draw(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
              Blend blend) override;
    Bitmap ReadPixels() override;
    void Present() override;

private:
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
    bool _clipsEverything = false;
};

}  // namespace Platform
