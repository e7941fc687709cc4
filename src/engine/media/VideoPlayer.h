#pragma once

#include <memory>
#include <string>

#include "engine/canvas/TextureSource.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

class VideoPicture;

/// Plays a baked, silent video for any number of `RawImage`s. Its time runs whether or not it is seen, but it decodes
/// only while one of them is on screen.
class VideoPlayer : public Component {
public:
    VideoPlayer();

    /// A resource path, such as "Videos/Business_1". The player stops, and has to be prepared again.
    void SetClip(std::string path);

    /// Starts reading the clip on another thread in the next frame, and raises `OnPrepareCompleted` in a frame after
    /// that.
    void Prepare() { _preparing = !IsPrepared() && !_opening; }
    bool IsPrepared() const;
    /// In pixels and in seconds; zero until it is prepared.
    Vec2 Size() const;
    double Length() const;

    /// For `RawImage::SetTexture`. It is the same for the player's whole life, and blank while there is no clip.
    std::shared_ptr<TextureSource> GetTexture() const;

    /// Prepares first if need be. After the end, it plays from the start.
    void Play();
    void Pause();
    /// Goes back to the start.
    void Stop();
    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }

    double Time() const { return _time; }
    void SetTime(double seconds);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    void SetPlaybackSpeed(float speed) { _speed = speed; }

    /// Also for a clip that cannot be opened: that is logged, and the player is then not prepared.
    Event<VideoPlayer&> OnPrepareCompleted;
    /// The end was reached, looping or not.
    Event<VideoPlayer&> OnLoopPointReached;

private:
    enum class State { Stopped, Playing, Paused };

    void OnFrame() override;
    void OnDestroy() override;
    void FinishOpening();
    void Advance();

    std::shared_ptr<VideoPicture> _picture;
    std::string _clip;
    State _state = State::Stopped;
    double _time = 0;
    float _speed = 1;
    bool _loop = false;
    bool _preparing = false;
    bool _opening = false;
};

}  // namespace Engine
