#pragma once

#include <functional>
#include <optional>

#include "engine/media/AudioSource.h"
#include "engine/scene/MonoSingleton.h"

namespace Velmora {

/// The game's two channels of sound: one for the music and one for the effects. It knows nothing of the player's
/// switches, so the game plays through AudioService.
class AudioKit : public Engine::MonoSingleton<AudioKit> {
public:
    /// One channel.
    class GameAudio : public Engine::Tracked {
    public:
        explicit GameAudio(Engine::AudioSource& source) : _audioSource(source) {}

        Engine::AudioSource& Source() const { return *_audioSource; }

        /// From the start, and only once.
        void PlayAudioClip(const Engine::AudioClip& clip, float volume, float pitch = 1, float pan = 0);
        GameAudio& SetLoop(bool shouldLoop);
        GameAudio& SetTime(float seconds);
        /// The next `Stop` calls it.
        GameAudio& SetCompletionHandler(std::function<void()> handler);
        void Stop();
        void FadeoutAndStop(float duration, std::function<void()> handler = {});

    private:
        Engine::Routine FadeOut(float duration, std::function<void()> onComplete);

        Engine::Handle<Engine::AudioSource> _audioSource;
        std::function<void()> _completionHandler;
    };

    /// A factor on every effect, but not on the music.
    float soundEffectVolume = 1;

    void PlayBackgroundMusic(const Engine::AudioClip& clip, float volume, bool loop);
    /// Over whatever else is playing.
    void PlayOneShot(const Engine::AudioClip& clip, float volumeScale);
    /// In place of the effect that was last played this way.
    GameAudio& PlayAudio(const Engine::AudioClip& clip, float volumeScale, bool loop, float pitch, float pan);

    /// Null until there has been music.
    GameAudio* BackgroundAudio() { return _backgroundAudio ? &*_backgroundAudio : nullptr; }

private:
    GameAudio& Opened(std::optional<GameAudio>& channel);

    std::optional<GameAudio> _backgroundAudio;
    std::optional<GameAudio> _soundAudio;
};

}  // namespace Velmora
