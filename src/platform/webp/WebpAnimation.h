#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Bitmap.h"

struct WebPAnimDecoder;

namespace Platform {

/// An animated WebP file. Each frame is painted over the one before, so they decode only in order. Until the first is
/// asked for it takes no more memory than the file, and after Release none but its timing.
class WebpAnimation {
public:
    /// Takes the bytes of the file. Throws std::runtime_error.
    explicit WebpAnimation(std::string file);
    WebpAnimation(const WebpAnimation&) = delete;
    WebpAnimation& operator=(const WebpAnimation&) = delete;

    glm::ivec2 Size() const { return _size; }
    double Seconds() const { return _frames.back().endSeconds; }

    /// The frame that shows at that time. Frames differ in length.
    int FrameAt(double seconds) const;

    /// The frame in Pixels(), or -1.
    int DecodedFrame() const { return _decoded; }

    /// Decodes the next frame and gives the region that it changed. Only while it has the file's bytes. Throws
    /// std::runtime_error.
    PixelRect DecodeNext();

    /// The whole picture, premultiplied, while there is a decoded frame.
    const Rgba* Pixels() const { return _pixels; }

    /// Goes back to before the first frame.
    void Rewind();

    /// Rewinds and frees the decoder's pictures and the file's bytes.
    void Release();
    bool HasFile() const { return !_file.empty(); }
    /// Gives back the bytes of the same file after Release.
    void Restore(std::string file) { _file = std::move(file); }

private:
    struct Frame {
        double endSeconds;
        PixelRect changed;
    };

    std::string _file;
    glm::ivec2 _size{};
    std::vector<Frame> _frames;
    std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)> _decoder;
    const Rgba* _pixels = nullptr;
    int _decoded = -1;
};

}  // namespace Platform
