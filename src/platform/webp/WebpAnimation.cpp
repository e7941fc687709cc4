/*
 * Plays an animated WebP by indexing its frames once and then compositing them one at a time onto
 * a kept picture. The constructor walks the file with the demuxer and notes each frame's end time,
 * region, place in the file and blending rules. DecodeNext reads just the next frame's bytes,
 * decodes them into a temporary buffer and has Paint lay them over the picture. _decoded ties
 * these together: it names the frame that the picture shows, and -1 makes the next Paint start
 * from a clear canvas.
 */
#include "platform/webp/WebpAnimation.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <utility>

#include <webp/decode.h>
#include <webp/demux.h>

#include "platform/storage/Files.h"

namespace Platform {
namespace {

static_assert(std::endian::native == std::endian::little, "a pixel's alpha is the high byte of its four");

/// Both premultiplied, as four bytes. Each of the colour's channels stays within its byte, as it is no more than its
/// alpha.
std::uint32_t Over(std::uint32_t top, std::uint32_t below) {
    // Counting from 256 rather than 255 lets a shift by 8 replace a division. Under a top pixel of
    // alpha 0, kept is 256 and the pixel below comes through unchanged; under alpha 255 it is 1,
    // and 255 * 1 >> 8 leaves nothing. At alpha 128, a channel of 255 below adds 127, so the sum
    // stops at 255.
    const std::uint32_t kept = 256U - (top >> 24U);
    // Two channels are multiplied at once, each with an empty byte above it to take the product.
    // The second pair is shifted down beforehand, so its products already end in the right bytes
    // and need only the mask.
    const std::uint32_t redAndBlue = (((below & 0x00FF00FFU) * kept) >> 8U) & 0x00FF00FFU;
    const std::uint32_t greenAndAlpha = (((below >> 8U) & 0x00FF00FFU) * kept) & 0xFF00FF00U;
    return top + (redAndBlue | greenAndAlpha);
}

}  // namespace

WebpAnimation::WebpAnimation(std::string path) : _path(std::move(path)) {
    const std::string file = Files::Read(_path);
    const WebPData data{reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
    // The demuxer points into the file's bytes without copying them, so the string is declared
    // first and outlives it.
    const std::unique_ptr<WebPDemuxer, void (*)(WebPDemuxer*)> demuxer(WebPDemux(&data), WebPDemuxDelete);
    WebPIterator frame;
    if (!demuxer || WebPDemuxGetFrame(demuxer.get(), 1, &frame) == 0) throw std::runtime_error("not a WebP animation");
    _size = {WebPDemuxGetI(demuxer.get(), WEBP_FF_CANVAS_WIDTH), WebPDemuxGetI(demuxer.get(), WEBP_FF_CANVAS_HEIGHT)};

    std::chrono::milliseconds end{0};
    // A first frame starts from a cleared canvas, and a frame after one that clears its region
    // also changes pixels outside its own area. Both report the whole picture as changed.
    bool changesEverything = true;
    do {
        // Durations are summed as whole milliseconds and turned into seconds per frame, so
        // rounding does not build up over a long animation.
        end += std::chrono::milliseconds(frame.duration);
        const PixelRect painted{frame.x_offset, frame.y_offset, frame.width, frame.height};
        _frames.push_back({.endSeconds = std::chrono::duration<double>(end).count(),
                           .changed = changesEverything ? PixelRect{0, 0, _size.x, _size.y} : painted,
                           .painted = painted,
                           .offset = static_cast<std::size_t>(frame.fragment.bytes - data.bytes),
                           .size = frame.fragment.size,
                           .blends = frame.blend_method == WEBP_MUX_BLEND,
                           .clearsAfter = frame.dispose_method == WEBP_MUX_DISPOSE_BACKGROUND});
        changesEverything = frame.dispose_method == WEBP_MUX_DISPOSE_BACKGROUND;
    } while (WebPDemuxNextFrame(&frame) != 0);
    WebPDemuxReleaseIterator(&frame);
}

// Finds the first frame that ends after the given time. The last frame is left out of the search
// and serves as the fallback, so later times give it too. With ends at 0.1, 0.2 and 0.3, a time of
// 0.1 gives frame 1 and 0.9 gives frame 2.
int WebpAnimation::FrameAt(double seconds) const {
    const auto last = _frames.end() - 1;
    const auto frame = std::ranges::upper_bound(_frames.begin(), last, seconds, {}, &Frame::endSeconds);
    return static_cast<int>(frame - _frames.begin());
}

PixelRect WebpAnimation::DecodeNext() {
    if (_decoded + 1 >= static_cast<int>(_frames.size())) throw std::runtime_error("past the end of a WebP animation");
    const Frame& frame = _frames[_decoded + 1];
    const std::string bytes = Files::ReadPart(_path, frame.offset, frame.size);

    WebPDecoderConfig config;
    const auto* input = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // These bytes come from a new read of the file, so their dimensions are checked against the
    // index, which sizes both the buffer and the painted region.
    if (WebPInitDecoderConfig(&config) == 0 || WebPGetFeatures(input, bytes.size(), &config.input) != VP8_STATUS_OK ||
        config.input.width != frame.painted.width || config.input.height != frame.painted.height) {
        throw std::runtime_error("a damaged WebP animation");
    }
    const std::size_t count = static_cast<std::size_t>(frame.painted.width) * frame.painted.height;
    const auto pixels = std::make_unique_for_overwrite<std::uint32_t[]>(count);
    config.output.colorspace = MODE_rgbA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = reinterpret_cast<std::uint8_t*>(pixels.get());
    config.output.u.RGBA.stride = frame.painted.width * static_cast<int>(sizeof(Rgba));
    config.output.u.RGBA.size = count * sizeof(Rgba);
    if (WebPDecode(input, bytes.size(), &config) != VP8_STATUS_OK) throw std::runtime_error("a damaged WebP animation");

    // Paint needs _decoded to be still the frame before. Advancing it last also means that a
    // failed read or decode leaves the picture and the position as they were.
    Paint(frame, pixels.get());
    ++_decoded;
    return frame.changed;
}

void WebpAnimation::Paint(const Frame& frame, const std::uint32_t* pixels) {
    _picture.resize(static_cast<std::size_t>(_size.x) * _size.y);
    const auto rowOf = [this](PixelRect region, int row) {
        return _picture.begin() + static_cast<std::ptrdiff_t>(region.y + row) * _size.x + region.x;
    };
    // After Rewind the picture still holds the old pixels, and resize does not touch them, so the
    // first frame has to clear them itself.
    if (_decoded < 0) {
        std::ranges::fill(_picture, Rgba{});
    } else if (const Frame& before = _frames[_decoded]; before.clearsAfter) {
        // The earlier frame's clearing is put off until now, because its pixels had to stay
        // visible while it was being shown.
        for (int row = 0; row < before.painted.height; ++row) {
            std::fill_n(rowOf(before.painted, row), before.painted.width, Rgba{});
        }
    }
    const PixelRect area = frame.painted;
    for (int row = 0; row < area.height; ++row) {
        const std::uint32_t* source = pixels + static_cast<std::ptrdiff_t>(row) * area.width;
        const auto target = rowOf(area, row);
        if (frame.blends) {
            std::transform(source, source + area.width, target, target, [](std::uint32_t top, Rgba below) {
                return std::bit_cast<Rgba>(Over(top, std::bit_cast<std::uint32_t>(below)));
            });
        } else {
            // Without blending, transparent pixels are copied as well and replace what was there.
            std::transform(source, source + area.width, target,
                           [](std::uint32_t top) { return std::bit_cast<Rgba>(top); });
        }
    }
}

void WebpAnimation::Release() {
    _picture = {};
    Rewind();
}

}  // namespace Platform
