#pragma once

#include <optional>

#include "engine/media/VideoPlayer.h"

namespace Velmora {

/// Beside a `RawImage`, shows and controls the shared video of one business. Without a video, nothing is shown and
/// every call does nothing.
class VideoPlayerCtrlComponent : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Event<VideoPlayerCtrlComponent&, Engine::VideoPlayer&> OnLoopPointReachedCallBack;

    void Init(int businessId);
    /// Lets go of the player's events and of a start that is still waiting.
    void OnRecycle();
    /// For a player that is prepared only after `Init`: shows it, at rest or playing after a random delay.
    void OnPrepareCompleted();

    /// Rests on the first picture for that long, and then plays. It replaces an earlier delay.
    void DelayPlayVideo(float delayTime);
    bool IsWaitingToPlay() const { return _playTime.has_value(); }
    void Play();
    void RePlay();
    void Pause();
    /// Also resumes a video that another view has paused.
    void Continue();
    void Stop();
    void ChangeVideo(double seconds);

    bool Loop() const { return _videoPlayer && _videoPlayer->Loop(); }
    void SetLoop(bool loop);
    /// Only while it is playing.
    void SetPlaybackSpeed(float speed);

private:
    void OnFrame() override;
    void ShowPlayer();
    void RestAtStart();

    bool _autoPlayAfterPrepare = false;
    float _minDelayStartTime = 0;
    float _maxDelayStartTime = 5;

    Engine::Handle<Engine::VideoPlayer> _videoPlayer;
    Engine::Subscription _loopPoint;
    /// When a delayed start is due. Not a task, because a row sets one after every loop and must not allocate.
    std::optional<double> _playTime;
    bool _paused = false;
};

}  // namespace Velmora
