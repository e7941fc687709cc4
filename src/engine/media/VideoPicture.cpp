#include "engine/media/VideoPicture.h"

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "platform/storage/Files.h"

namespace Engine {
namespace {

constexpr double SecondsKeptUnseen = 2;
/// A video that scrolls into view halfway through catches up over a few pictures instead of stalling one.
constexpr int MaxFramesPerDraw = 2;

}  // namespace

void VideoPicture::Open(const std::string& file) {
    Close();
    _animation = std::make_unique<Platform::WebpAnimation>(Platform::Files::Read(file));
}

void VideoPicture::Close() {
    _animation.reset();
    _texture.reset();
    _damaged = false;
}

void VideoPicture::ReleaseIfUnseen() {
    if (!_texture || Time::Now() - _lastDrawn < SecondsKeptUnseen) return;
    _texture.reset();
    _animation->Release();
}

const Platform::Texture* VideoPicture::TextureToDraw() {
    if (!_animation || _damaged) return _texture.get();
    _lastDrawn = Time::Now();
    if (!_texture) _texture = Platform::Use<Platform::Renderer>().CreateTexture(_animation->Size());
    try {
        DecodeTowards(_animation->FrameAt(_time));
    } catch (...) {
        _damaged = true;
        LogFailure("A video");
    }
    return _texture.get();
}

void VideoPicture::DecodeTowards(int frame) {
    if (frame < _animation->DecodedFrame()) _animation->Rewind();
    const int width = _animation->Size().x;
    for (int i = 0; i < MaxFramesPerDraw && _animation->DecodedFrame() < frame; ++i) {
        const Platform::PixelRect changed = _animation->DecodeNext();
        const Platform::Rgba* corner = _animation->Pixels() + std::ptrdiff_t{changed.y} * width + changed.x;
        _texture->Update(changed, corner, width * static_cast<int>(sizeof(Platform::Rgba)));
    }
}

}  // namespace Engine
