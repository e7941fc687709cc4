#pragma once

#include <memory>
#include <string>

#include "engine/canvas/TextureSource.h"
#include "platform/display/Renderer.h"
#include "platform/webp/WebpAnimation.h"

namespace Engine {

/// The picture of a video at one time. It decodes when it is drawn, and gives its memory back when it no longer is.
class VideoPicture final : public TextureSource {
public:
    /// Throws std::runtime_error.
    void Open(const std::string& file);
    void Close();
    /// Null until it is opened.
    const Platform::WebpAnimation* Animation() const { return _animation.get(); }

    void SetTime(double seconds) { _time = seconds; }
    void ReleaseIfUnseen();

    const Platform::Texture* TextureToDraw() override;

private:
    void DecodeTowards(int frame);

    std::unique_ptr<Platform::WebpAnimation> _animation;
    std::unique_ptr<Platform::Texture> _texture;
    double _time = 0;
    double _lastDrawn = 0;
    bool _damaged = false;
};

}  // namespace Engine
