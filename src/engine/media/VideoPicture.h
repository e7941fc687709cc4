#pragma once

#include <memory>
#include <string>

#include "engine/canvas/TextureSource.h"
#include "platform/display/Renderer.h"
#include "platform/webp/WebpAnimation.h"

namespace Engine {

struct VideoFrames;

/// The picture of a video at one time. While it is drawn, the video decoder works out the frame for the time it was
/// last drawn at, and the texture shows that frame from the next draw on: a picture shows up to a frame late, and
/// nothing until its first frame is decoded. It gives its memory back when it is no longer drawn.
class VideoPicture final : public TextureSource {
public:
    ~VideoPicture() override;

    /// Throws std::runtime_error.
    void Open(const std::string& file);
    void Close();
    /// Null until it is opened. Only its size, length and timing are for reading here: its frames are the decoder's.
    const Platform::WebpAnimation* Animation() const;
    /// The frame in the texture, or -1.
    int ShownFrame() const { return _shown; }

    void SetTime(double seconds) { _time = seconds; }
    void ReleaseIfUnseen();

    const Platform::Texture* TextureToDraw() override;

private:
    bool IsDecoding() const;
    void ShowDecoded();

    std::shared_ptr<VideoFrames> _frames;
    std::unique_ptr<Platform::Texture> _texture;
    double _time = 0;
    double _lastDrawn = 0;
    int _shown = -1;
    bool _damaged = false;
};

}  // namespace Engine
