#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Platform {

/// Draws into a window, and keeps the picture from frame to frame so that a frame need only draw what changed: in the
/// window's back buffer where the driver is found to keep that, otherwise in a texture that is copied to the window to
/// present it. Presenting does not wait for the display: the main loop sets the pace.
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
    /// Keeps the picture in a texture from now on, whatever the driver does; the next frame starts black.
    void KeepPictureInTexture();
    /// When the window may have changed its size: the size is kept from one such event to the next, as asking the
    /// windowing library for it touches much memory that the frame reads nowhere else. It is kept only once it was
    /// asked while no texture was the target.
    void ForgetSize() { _knowsSize = false; }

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
    enum class Keeping { Checking, BackBuffer, Picture };

    void CheckBackBuffer();
    std::vector<Rgba> ReadPixelsOf(SDL_Texture* target, PixelRect region);

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> _picture;
    glm::ivec2 _pictureSize{};
    Keeping _keeping = Keeping::Checking;
    int _checksLeft = 30;
    int _confirmations = 0;
    std::optional<std::size_t> _lastChecked;  ///< A print of the picture.
    bool _pictureShown = false;               ///< In the last frame.
    int _presents = 0;
    bool _drawnSincePresent = false;
    bool _clipsEverything = false;
    mutable glm::ivec2 _size{};
    mutable bool _knowsSize = false;
};

}  // namespace Platform
