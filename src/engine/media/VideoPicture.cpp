#include "engine/media/VideoPicture.h"

#include <cstddef>
#include <utility>

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/media/VideoDecoder.h"
#include "platform/storage/Files.h"

namespace Engine {
namespace {

constexpr double SecondsKeptUnseen = 2;

}  // namespace

// The decoder may still be working on the frames; it lets them go when it is done.
VideoPicture::~VideoPicture() = default;

void VideoPicture::Open(const std::string& file) {
    Close();
    _frames = std::make_shared<VideoFrames>(Platform::Files::Read(file));
}

void VideoPicture::Close() {
    _frames.reset();
    _texture.reset();
    _shown = -1;
    _damaged = false;
}

const Platform::WebpAnimation* VideoPicture::Animation() const {
    return _frames ? &_frames->animation : nullptr;
}

void VideoPicture::ReleaseIfUnseen() {
    if (!_texture || Time::Now() - _lastDrawn < SecondsKeptUnseen || IsDecoding()) return;
    _texture.reset();
    _frames->animation.Release();
    _frames->changed = {};
    _shown = -1;
}

const Platform::Texture* VideoPicture::TextureToDraw() {
    if (!_frames || _damaged) return _shown < 0 ? nullptr : _texture.get();
    _lastDrawn = Time::Now();
    if (!_texture) _texture = Platform::Use<Platform::Renderer>().CreateTexture(_frames->animation.Size());
    if (!IsDecoding()) {
        ShowDecoded();
        const int frame = _frames->animation.FrameAt(_time);
        if (!_damaged && frame != _shown) {
            _frames->wanted = frame;
            _frames->mark.emplace();
            VideoDecoder::Instance().Decode(_frames);
        }
    }
    return _shown < 0 ? nullptr : _texture.get();
}

bool VideoPicture::IsDecoding() const {
    return _frames->queued.load(std::memory_order_acquire);
}

void VideoPicture::ShowDecoded() {
    if (_frames->failure) {
        _damaged = true;
        try {
            std::rethrow_exception(_frames->failure);
        } catch (...) {
            LogFailure("A video");
        }
        return;
    }
    const Platform::PixelRect changed = std::exchange(_frames->changed, {});
    if (changed.width > 0 && changed.height > 0) {
        const int width = _frames->animation.Size().x;
        const Platform::Rgba* corner = _frames->animation.Pixels() + std::ptrdiff_t{changed.y} * width + changed.x;
        _texture->Update(changed, corner, width * static_cast<int>(sizeof(Platform::Rgba)));
    }
    _shown = _frames->animation.DecodedFrame();
}

}  // namespace Engine
