#include "platform/display/SdlRenderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <new>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

namespace Platform {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
                  offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord),
              "vertices go to SDL without a copy");

void Check(bool succeeded, const char* action) {
    if (!succeeded) throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

/// SDL's ready-made modes are for straight alpha.
SDL_BlendMode Premultiplied(Blend blend) {
    if (blend == Blend::Replace) return SDL_BLENDMODE_NONE;
    const SDL_BlendFactor kept = blend == Blend::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_Rect ToSdl(PixelRect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Renderer* renderer, glm::ivec2 size)
        : _texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                   SDL_DestroyTexture),
          _size(size) {
        Check(_texture != nullptr, "create a texture");
        SDL_SetTextureScaleMode(Get(), SDL_ScaleModeLinear);
    }

    SDL_Texture* Get() const { return _texture.get(); }
    glm::ivec2 Size() const override { return _size; }

    void Update(PixelRect region, const void* pixels, int pitch) override {
        const SDL_Rect rect = ToSdl(region);
        Check(SDL_UpdateTexture(Get(), &rect, pixels, pitch) == 0, "update a texture");
        Changed();
    }

private:
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> _texture;
    glm::ivec2 _size;
};

}  // namespace

// SDL's software renderer will not do: it knows no premultiplied alpha and distorts clipped and rotated quads.
SdlRenderer::SdlRenderer(SDL_Window& window)
    : _renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE),
                SDL_DestroyRenderer),
      _picture(nullptr, SDL_DestroyTexture) {
    Check(_renderer != nullptr, "draw with OpenGL");
}

SdlRenderer::~SdlRenderer() {
    _picture.reset();  // Before its renderer.
}

glm::ivec2 SdlRenderer::Size() const {
    if (_knowsSize) return _size;
    SDL_GetRendererOutputSize(_renderer.get(), &_size.x, &_size.y);
    // Into a texture, that is the texture's size, which the window may no longer have.
    _knowsSize = SDL_GetRenderTarget(_renderer.get()) == nullptr;
    return _size;
}

// A large block comes from the system as pages of zeros that take no memory until they are written to, and this one
// is only read: so the texture starts transparent without a buffer being cleared first.
std::unique_ptr<Texture> SdlRenderer::CreateTexture(glm::ivec2 size) {
    const std::unique_ptr<void, void (*)(void*)> transparent(
        std::calloc(static_cast<std::size_t>(size.x) * size.y, sizeof(Rgba)), std::free);
    if (!transparent) throw std::bad_alloc();
    return CreateTextureFrom(size, transparent.get());
}

std::unique_ptr<Texture> SdlRenderer::CreateTextureFrom(glm::ivec2 size, const void* pixels) {
    auto texture = std::make_unique<SdlTexture>(_renderer.get(), size);
    texture->Update({0, 0, size.x, size.y}, pixels, size.x * static_cast<int>(sizeof(Rgba)));
    return texture;
}

bool SdlRenderer::BeginFrame() {
    const glm::ivec2 size = Size();
    // Reading the window back costs a few milliseconds, which the first frames of a start are better without.
    constexpr int PresentsBeforeChecking = 120;
    if (_keeping == Keeping::Checking && _pictureShown && _pictureSize == size && _presents > PresentsBeforeChecking) {
        CheckBackBuffer();
    }
    const bool kept = _pictureSize == size && (_keeping == Keeping::BackBuffer || _picture);
    _pictureSize = size;
    _pictureShown = false;

    if (_keeping != Keeping::BackBuffer) {
        if (!kept) {
            _picture.reset(
                SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
            Check(_picture != nullptr, "keep a picture");
            SDL_SetTextureBlendMode(_picture.get(), SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(_picture.get(), SDL_ScaleModeNearest);
        }
        Check(SDL_SetRenderTarget(_renderer.get(), _picture.get()) == 0, "draw into the picture");
    }
    SetClip(std::nullopt);
    if (!kept) {
        SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(_renderer.get());
        _drawnSincePresent = true;
    }
    return kept;
}

/// Whether the window's back buffer still holds the picture that was shown last, and not an older one: then the
/// picture can be drawn there directly, which saves copying it each frame. Many drivers keep it; others swap or
/// discard it, as OpenGL permits. Only pictures that differ from the one before can tell.
void SdlRenderer::CheckBackBuffer() {
    constexpr int ConfirmationsNeeded = 2;
    // In bands, and the picture kept as a print, so that checking costs little memory.
    constexpr int Bands = 16;
    const int bandHeight = (_pictureSize.y + Bands - 1) / Bands;
    bool kept = true;
    std::size_t print = 0;
    for (int top = 0; top < _pictureSize.y && kept; top += bandHeight) {
        const PixelRect band{0, top, _pictureSize.x, std::min(bandHeight, _pictureSize.y - top)};
        const std::vector<Rgba> picture = ReadPixelsOf(_picture.get(), band);
        kept = ReadPixelsOf(nullptr, band) == picture;
        const std::string_view bytes(reinterpret_cast<const char*>(picture.data()), picture.size() * sizeof(Rgba));
        print = std::hash<std::string_view>{}(bytes) ^ (print * 31);
    }
    if (kept && _lastChecked && print != *_lastChecked && ++_confirmations == ConfirmationsNeeded) {
        _keeping = Keeping::BackBuffer;
        _picture.reset();
    } else if (!kept || --_checksLeft == 0) {
        _keeping = Keeping::Picture;
    }
    _lastChecked = print;
}

std::vector<Rgba> SdlRenderer::ReadPixelsOf(SDL_Texture* target, PixelRect region) {
    std::vector<Rgba> pixels(static_cast<std::size_t>(region.width) * region.height);
    SDL_Texture* const current = SDL_GetRenderTarget(_renderer.get());
    Check(SDL_SetRenderTarget(_renderer.get(), target) == 0, "read the picture");
    const int pitch = region.width * static_cast<int>(sizeof(Rgba));
    const SDL_Rect rect = ToSdl(region);
    const int result = SDL_RenderReadPixels(_renderer.get(), &rect, SDL_PIXELFORMAT_RGBA32, pixels.data(), pitch);
    SDL_SetRenderTarget(_renderer.get(), current);
    Check(result == 0, "read the picture");
    return pixels;
}

void SdlRenderer::LosePicture() {
    _picture.reset();
    _pictureSize = {};
}

void SdlRenderer::KeepPictureInTexture() {
    _keeping = Keeping::Picture;
    LosePicture();
}

void SdlRenderer::ShowAgain() {
    _drawnSincePresent = true;
}

void SdlRenderer::SetClip(std::optional<PixelRect> clip) {
    _clipsEverything = clip && (clip->width <= 0 || clip->height <= 0);  // SDL takes that for no clip at all.
    const SDL_Rect rect = ToSdl(clip.value_or(PixelRect()));
    SDL_RenderSetClipRect(_renderer.get(), clip ? &rect : nullptr);
}

void SdlRenderer::Draw(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       Blend blend) {
    if (_clipsEverything || indices.empty()) return;

    SDL_Texture* native = texture != nullptr ? static_cast<const SdlTexture*>(texture)->Get() : nullptr;
    if (native != nullptr) {
        SDL_SetTextureBlendMode(native, Premultiplied(blend));
    } else {
        SDL_SetRenderDrawBlendMode(_renderer.get(), Premultiplied(blend));
    }
    const int result = SDL_RenderGeometry(_renderer.get(), native, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                                          std::ssize(vertices), indices.data(), std::ssize(indices));
    Check(result == 0, "draw");
    _drawnSincePresent = true;
}

Bitmap SdlRenderer::ReadPixels() {
    Bitmap screen{Size()};
    if (screen.size != _pictureSize) {
        screen.pixels.resize(static_cast<std::size_t>(screen.size.x) * screen.size.y);
    } else {
        screen.pixels = ReadPixelsOf(_picture.get(), {0, 0, screen.size.x, screen.size.y});
    }
    return screen;
}

void SdlRenderer::Present() {
    if (!std::exchange(_drawnSincePresent, false)) return;
    if (_keeping != Keeping::BackBuffer) {
        if (!_picture) return;
        SDL_SetRenderTarget(_renderer.get(), nullptr);
        SDL_RenderCopy(_renderer.get(), _picture.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(_renderer.get());
    _pictureShown = true;
    ++_presents;
}

}  // namespace Platform
