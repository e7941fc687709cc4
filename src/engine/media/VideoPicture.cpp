/*
 * Turns the frames that the video decoder's thread works out into a texture. `Open` queues the
 * file, `FinishOpening` takes the outcome, and from then on each draw uploads what was decoded and
 * asks for the next frame. The frames are shared with the decoder, so they are touched only while
 * `IsDecoding` is false.
 */
#include "engine/media/VideoPicture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include <glm/common.hpp>

#include "engine/canvas/Screen.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/media/VideoDecoder.h"

namespace Engine {
namespace {

/// The size at which the window shows a picture of the design's size, or the picture's own where that is smaller.
glm::ivec2 SizeForWindow(glm::ivec2 own) {
    const float scale = std::min(1.0F, Screen::Scale());
    // At scale 0.5, 1920 by 1080 becomes 960 by 540. The lower bound keeps a tiny scale from
    // rounding a side to 0.
    return glm::clamp(glm::ivec2(glm::round(Vec2(own) * scale)), glm::ivec2(1), own);
}

}  // namespace

// The decoder may still be working on the frames; it lets them go when it is done.
VideoPicture::~VideoPicture() = default;

void VideoPicture::Open(const std::string& file) {
    Close();
    // Fresh frames for each file, as the decoder may still hold the previous ones.
    _frames = std::make_shared<VideoFrames>(file);
    _frames->mark.emplace();
    VideoDecoder::Instance().Decode(_frames);
}

bool VideoPicture::IsOpening() const {
    return _frames && !_opened && IsDecoding();
}

void VideoPicture::FinishOpening() {
    if (!_frames || _opened || IsDecoding()) return;
    // A copy, because `Close` lets go of the frames that hold it.
    if (const std::exception_ptr failure = _frames->failure) {
        Close();
        std::rethrow_exception(failure);
    }
    _opened = true;
}

void VideoPicture::Close() {
    _frames.reset();
    _texture.reset();
    _shown = -1;
    _opened = false;
    _damaged = false;
}

const Platform::WebpAnimation* VideoPicture::Animation() const {
    return _opened ? &*_frames->animation : nullptr;
}

void VideoPicture::ReleaseIfUnseen() {
    if (!_texture || Time::Now() - _lastDrawn < SecondsKeptUnseen || IsDecoding()) return;
    _texture.reset();
    // This also clears `decodedSize`, so the next draw sees a different size and asks for the
    // frame again. The picture stays opened.
    _frames->Release();
    _shown = -1;
}

const Platform::Texture* VideoPicture::TextureToDraw() {
    if (!_opened || _damaged) return _shown < 0 ? nullptr : _texture.get();
    _lastDrawn = Time::Now();
    if (!IsDecoding()) {
        // Comes before the next request, which hands the frames back to the decoder.
        ShowDecoded();
        const int frame = _frames->animation->FrameAt(_time);
        const glm::ivec2 size = SizeForWindow(_frames->animation->Size());
        // A paused video at an unchanged size queues nothing.
        if (!_damaged && (frame != _shown || size != _frames->decodedSize)) {
            _frames->wanted = frame;
            _frames->shownSize = size;
            _frames->mark.emplace();
            VideoDecoder::Instance().Decode(_frames);
        }
    }
    return _shown < 0 ? nullptr : _texture.get();
}

bool VideoPicture::IsDecoding() const {
    // Pairs with the decoder's release store, so that its results are visible once this is false.
    return _frames->queued.load(std::memory_order_acquire);
}

void VideoPicture::ShowDecoded() {
    if (_frames->failure) {
        // Stops further requests, so the failure is logged once and the last shown frame stays.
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
        const glm::ivec2 size = _frames->decodedSize;
        const Platform::Rgba* pixels = _frames->ShownPixels();
        if (_texture && _texture->Size() == size) {
            // The first changed pixel: in rows of 100, a change at x 10, y 2 starts at pixel 210.
            // The row length passed on is that of the whole picture, not of the changed part.
            const Platform::Rgba* corner = pixels + std::ptrdiff_t{changed.y} * size.x + changed.x;
            _texture->Update(changed, corner, size.x * static_cast<int>(sizeof(Platform::Rgba)));
        } else {
            // A new texture, or a new size, has the whole picture changed.
            _texture = Platform::Use<Platform::Renderer>().CreateTextureFrom(size, pixels);
        }
    }
    _shown = _frames->animation->DecodedFrame();
}

}  // namespace Engine
