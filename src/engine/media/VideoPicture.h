#pragma once

#include <memory>
#include <string>

#include "engine/canvas/TextureSource.h"
#include "platform/display/Renderer.h"
#include "platform/webp/WebpAnimation.h"

namespace Engine {

struct VideoFrames;

/// The picture of a video at one time. Its file is read on the video decoder's thread. While it is drawn, the decoder
/// works out the frame for the time it was last drawn at, shrunk to the size at which the window shows the video, and
/// the texture shows that frame from the next draw on: a picture shows up to a frame late, and nothing until its first
/// frame is decoded. It gives its memory back when it has not been drawn for a while.
class VideoPicture final : public TextureSource {
public:
    static constexpr double SecondsKeptUnseen = 2;

    ~VideoPicture() override;

    /// Starts reading the file on the decoder's thread.
    void Open(const std::string& file);
    /// While the file is being read.
    bool IsOpening() const;
    /// Once it is no longer opening. Throws std::runtime_error, once, if the file could not be opened, and is closed.
    void FinishOpening();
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
    bool _opened = false;
    bool _damaged = false;
};

}  // namespace Engine
