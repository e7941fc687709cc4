#pragma once

#include <memory>

#include "platform/display/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Platform {

/// Draws into a window. It keeps the picture in a texture of its own and copies it to the window to present it, so a
/// frame need only draw what changed. Presenting does not wait for the display: the main loop sets the pace.
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Window& window);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// When the system has lost the picture: the next frame starts black.
    void LosePicture();
    /// When the window has to be shown again, although nothing changed.
    void ShowAgain();

    glm::ivec2 Size() const override;
    std::unique_ptr<Texture> CreateTexture(glm::ivec2 size) override;
    std::unique_ptr<Texture> CreateTextureFrom(glm::ivec2 size, const void* pixels) override;
    bool BeginFrame() override;
    void SetClip(std::optional<PixelRect> clip) override;
    void Draw(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
              Blend blend) override;
    Bitmap ReadPixels() override;
    void Present() override;

private:
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> _picture;
    glm::ivec2 _pictureSize{};
    bool _drawnSincePresent = false;
    bool _clipsEverything = false;
};

}  // namespace Platform
