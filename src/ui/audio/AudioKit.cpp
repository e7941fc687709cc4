/*
 * Plays sound through two audio sources, which are added to the singleton's object when first
 * needed. Music has one source to itself; PlayOneShot and PlayAudio share the other. Each
 * GameAudio wraps a source and adds a completion handler and a fade to it.
 */
#include "ui/audio/AudioKit.h"

#include "engine/core/Time.h"

namespace Velmora {

using Engine::AudioClip;
using GameAudio = AudioKit::GameAudio;

void AudioKit::PlayBackgroundMusic(const AudioClip& clip, float volume, bool loop) {
    GameAudio& channel = Opened(_backgroundAudio);
    // PlayAudioClip turns looping off, so SetLoop has to follow it.
    channel.PlayAudioClip(clip, volume);
    channel.SetLoop(loop);
}

void AudioKit::PlayOneShot(const AudioClip& clip, float volumeScale) {
    Opened(_soundAudio).Source().PlayOneShot(clip, soundEffectVolume * volumeScale);
}

GameAudio& AudioKit::PlayAudio(const AudioClip& clip, float volumeScale, bool loop, float pitch, float pan) {
    GameAudio& channel = Opened(_soundAudio);
    channel.PlayAudioClip(clip, soundEffectVolume * volumeScale, pitch, pan);
    return channel.SetLoop(loop);
}

GameAudio& AudioKit::Opened(std::optional<GameAudio>& channel) {
    return channel ? *channel : channel.emplace(GetObject().AddComponent<Engine::AudioSource>());
}

void GameAudio::PlayAudioClip(const AudioClip& clip, float volume, float pitch, float pan) {
    Engine::AudioSource& source = Source();
    source.SetClip(clip);
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.SetPan(pan);
    // Looping and mute are reset because the source is reused and may still carry them from the
    // clip before.
    source.SetLoop(false);
    source.SetMute(false);
    source.Play();
}

GameAudio& GameAudio::SetLoop(bool shouldLoop) {
    Source().SetLoop(shouldLoop);
    return *this;
}

GameAudio& GameAudio::SetTime(float seconds) {
    Source().SetTime(seconds);
    return *this;
}

GameAudio& GameAudio::SetCompletionHandler(std::function<void()> handler) {
    _completionHandler = std::move(handler);
    return *this;
}

void GameAudio::Stop() {
    Source().Stop();
    // The field is emptied before the call, so a handler may call Stop again or set a new handler
    // without being run twice or wiping the new one.
    if (const auto handler = std::exchange(_completionHandler, nullptr)) handler();
}

void GameAudio::FadeoutAndStop(float duration, std::function<void()> handler) {
    Source().StartRoutine(FadeOut(duration, std::move(handler)));
}

Engine::Routine GameAudio::FadeOut(float duration, std::function<void()> onComplete) {
    const float startVolume = Source().Volume();
    while (duration > 0 && Source().Volume() > 0 && Source().IsPlaying()) {
        // The step is a share of the starting volume, which makes the fade linear: from 0.8 over 2
        // seconds, a frame of 0.5 seconds takes off 0.2. A duration of zero or less never gets
        // here and stops at once.
        Source().SetVolume(Source().Volume() - Engine::Time::Delta() * startVolume / duration);
        co_await Engine::NextFrame();
    }
    Stop();
    if (onComplete) onComplete();
}

}  // namespace Velmora
