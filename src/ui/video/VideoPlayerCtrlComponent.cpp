/*
 * Controls a player that belongs to VideoManager and shows its texture in the RawImage beside it.
 * Init picks the player and subscribes to its loop event, and the other calls act on that player.
 * A delayed start is kept as a due time that OnFrame checks, and frames are requested only while
 * one is waiting.
 */
#include "ui/video/VideoPlayerCtrlComponent.h"

#include "engine/canvas/RawImage.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "platform/Random.h"
#include "platform/Service.h"
#include "ui/video/VideoManager.h"

namespace Velmora {
namespace {
const Engine::Registered<VideoPlayerCtrlComponent> registered;
}

void VideoPlayerCtrlComponent::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional("autoPlayAfterPrepare", _autoPlayAfterPrepare);
    fields.Optional("minDelayStartTime", _minDelayStartTime);
    fields.Optional("maxDelayStartTime", _maxDelayStartTime);
}

void VideoPlayerCtrlComponent::Init(int businessId) {
    // Drops the previous video's subscription and waiting start first, so that a reused component
    // does not react to the old player, even if the new business has no video.
    OnRecycle();
    _videoPlayer = VideoManager::Instance().GetVideoPlayer(businessId);
    if (!_videoPlayer) return;
    _videoPlayer->SetLoop(true);
    _loopPoint = _videoPlayer->OnLoopPointReached.Subscribe(
        [this](Engine::VideoPlayer& player) { OnLoopPointReachedCallBack.Raise(*this, player); });
    ShowPlayer();
}

void VideoPlayerCtrlComponent::OnRecycle() {
    _loopPoint.Reset();
    _playTime.reset();
}

void VideoPlayerCtrlComponent::OnPrepareCompleted() {
    if (!_videoPlayer) return;
    ShowPlayer();
    if (_autoPlayAfterPrepare) {
        // With the default range the delay lies between 0 and 5 seconds.
        DelayPlayVideo(Platform::Use<Platform::Random>().Range(_minDelayStartTime, _maxDelayStartTime));
    } else {
        RestAtStart();
    }
    _paused = false;
}

// Uses the player without a check, so callers must have made sure that there is one.
void VideoPlayerCtrlComponent::ShowPlayer() {
    auto& picture = GetObject().RequireComponent<Engine::RawImage>();
    Transform().SetSize(_videoPlayer->Size());
    picture.SetTexture(_videoPlayer->GetTexture());
    picture.SetEnabled(true);
}

void VideoPlayerCtrlComponent::DelayPlayVideo(float delayTime) {
    _playTime.reset();
    if (!_videoPlayer) return;
    // A delay of zero or less starts at once, without going back to the first picture.
    if (delayTime <= 0) return Play();
    RestAtStart();
    // Called at time 10 with a delay of 3, this is due at 13. The first frame at or after 13 plays
    // the video, and the next one finds no due time and stops asking for frames.
    _playTime = Engine::Time::Now() + delayTime;
    SetWantsFrames(true);
}

void VideoPlayerCtrlComponent::OnFrame() {
    // Until the next delayed start.
    if (!_playTime) return SetWantsFrames(false);
    if (Engine::Time::Now() < *_playTime) return;
    _playTime.reset();
    Play();
}

// Like ShowPlayer, this needs a player to be there.
void VideoPlayerCtrlComponent::RestAtStart() {
    ChangeVideo(0);
    _videoPlayer->Pause();
}

void VideoPlayerCtrlComponent::Play() {
    if (_videoPlayer && !_videoPlayer->IsPlaying()) _videoPlayer->Play();
}

void VideoPlayerCtrlComponent::RePlay() {
    _paused = false;
    ChangeVideo(0);
    Play();
}

void VideoPlayerCtrlComponent::Pause() {
    // A video that is not playing is left alone, so _paused records only pauses that took effect.
    if (!_videoPlayer || !_videoPlayer->IsPlaying()) return;
    _paused = true;
    _videoPlayer->Pause();
}

void VideoPlayerCtrlComponent::Continue() {
    if (!_videoPlayer || !(_paused || _videoPlayer->IsPaused())) return;
    _paused = false;
    Play();
}

void VideoPlayerCtrlComponent::Stop() {
    if (_videoPlayer) _videoPlayer->Stop();
}

void VideoPlayerCtrlComponent::ChangeVideo(double seconds) {
    // Seeking is skipped until the player is prepared.
    if (_videoPlayer && _videoPlayer->IsPrepared()) _videoPlayer->SetTime(seconds);
}

void VideoPlayerCtrlComponent::SetLoop(bool loop) {
    if (_videoPlayer) _videoPlayer->SetLoop(loop);
}

void VideoPlayerCtrlComponent::SetPlaybackSpeed(float speed) {
    if (_videoPlayer && _videoPlayer->IsPlaying()) _videoPlayer->SetPlaybackSpeed(speed);
}

}  // namespace Velmora
