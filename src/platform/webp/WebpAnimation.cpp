#include "platform/webp/WebpAnimation.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <webp/demux.h>

namespace Platform {

namespace {

WebPData DataOf(const std::string& file) {
    return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

}  // namespace

WebpAnimation::WebpAnimation(std::string file) : _file(std::move(file)), _decoder(nullptr, WebPAnimDecoderDelete) {
    const WebPData data = DataOf(_file);
    const std::unique_ptr<WebPDemuxer, void (*)(WebPDemuxer*)> demuxer(WebPDemux(&data), WebPDemuxDelete);
    WebPIterator frame;
    if (!demuxer || WebPDemuxGetFrame(demuxer.get(), 1, &frame) == 0) throw std::runtime_error("not a WebP animation");
    _size = {WebPDemuxGetI(demuxer.get(), WEBP_FF_CANVAS_WIDTH), WebPDemuxGetI(demuxer.get(), WEBP_FF_CANVAS_HEIGHT)};

    std::chrono::milliseconds end{0};
    bool changesEverything = true;
    do {
        end += std::chrono::milliseconds(frame.duration);
        const PixelRect painted{frame.x_offset, frame.y_offset, frame.width, frame.height};
        _frames.push_back({.endSeconds = std::chrono::duration<double>(end).count(),
                           .changed = changesEverything ? PixelRect{0, 0, _size.x, _size.y} : painted});
        changesEverything = frame.dispose_method == WEBP_MUX_DISPOSE_BACKGROUND;
    } while (WebPDemuxNextFrame(&frame) != 0);
    WebPDemuxReleaseIterator(&frame);
}

int WebpAnimation::FrameAt(double seconds) const {
    const auto last = _frames.end() - 1;
    const auto frame = std::ranges::upper_bound(_frames.begin(), last, seconds, {}, &Frame::endSeconds);
    return static_cast<int>(frame - _frames.begin());
}

PixelRect WebpAnimation::DecodeNext() {
    if (!_decoder) {
        if (!HasFile()) throw std::logic_error("a released WebP animation decoded without its file");
        WebPAnimDecoderOptions options;
        WebPAnimDecoderOptionsInit(&options);
        options.color_mode = MODE_rgbA;
        const WebPData data = DataOf(_file);
        _decoder.reset(WebPAnimDecoderNew(&data, &options));
    }

    std::uint8_t* pixels = nullptr;
    int timestamp = 0;
    if (!_decoder || WebPAnimDecoderGetNext(_decoder.get(), &pixels, &timestamp) == 0) {
        throw std::runtime_error("a damaged WebP animation");
    }
    _pixels = reinterpret_cast<const Rgba*>(pixels);
    return _frames[++_decoded].changed;
}

void WebpAnimation::Rewind() {
    if (_decoder) WebPAnimDecoderReset(_decoder.get());
    _pixels = nullptr;
    _decoded = -1;
}

void WebpAnimation::Release() {
    _decoder.reset();
    Rewind();
    _file = {};
}

}  // namespace Platform
