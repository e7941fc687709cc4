#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"

namespace Platform {

/// An animated WebP file. Each frame is painted over the one before, so they decode only in order. It keeps only the
/// timing and the places of the frames in the file, and reads each frame's bytes as it decodes it; the picture takes
/// memory from the first decoded frame until Release.
class WebpAnimation {
public:
    /// Reads the whole file once. Throws std::runtime_error.
    explicit WebpAnimation(std::string path);

    glm::ivec2 Size() const { return _size; }
    double Seconds() const { return _frames.back().endSeconds; }

    /// The frame that shows at that time. Frames differ in length.
    int FrameAt(double seconds) const;

    /// The frame in Pixels(), or -1.
    int DecodedFrame() const { return _decoded; }

    /// Decodes the next frame and gives the region that it changed. Throws std::runtime_error.
    PixelRect DecodeNext();

    /// The whole picture, premultiplied, while there is a decoded frame.
    const Rgba* Pixels() const { return _decoded < 0 ? nullptr : _picture.data(); }

    /// Goes back to before the first frame.
    void Rewind() { _decoded = -1; }

    /// Rewinds and frees the picture.
    void Release();

private:
    struct Frame {
        double endSeconds;
        /// What showing it changes, from the frame before.
        PixelRect changed;
        /// What it paints.
        PixelRect painted;
        std::size_t offset;
        std::size_t size;
        /// Over what was there, rather than in its place.
        bool blends;
        /// Its region is made transparent before the next frame.
        bool clearsAfter;
    };

    /// Takes the frame's pixels as four bytes each.
    void Paint(const Frame& frame, const std::uint32_t* pixels);

    std::string _path;
    glm::ivec2 _size{};
    std::vector<Frame> _frames;
    std::vector<Rgba> _picture;
    int _decoded = -1;
};

}  // namespace Platform
