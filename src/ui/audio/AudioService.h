#pragma once

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/media/AudioClip.h"

namespace Velmora {

/// Plays the music and the sounds of AudioSetting as the player's two switches allow.
class AudioService : public Engine::Singleton<AudioService> {
public:
    Engine::Event<bool> onPauseChanged;

    /// Once the save is loaded.
    void Initialize();

    /// Loops the clip. Asking for the clip that is playing changes nothing.
    void PlayBackgroundMusic(const Engine::AudioClip& clip, float volumeScale = 1);
    void StopBackgroundMusic();
    /// Over whatever else is playing.
    void PlayOneShot(const Engine::AudioClip& clip, float volumeScale = 1);
    /// In place of the sound that was last played this way.
    void PlaySound(const Engine::AudioClip& clip, float volumeScale = 1);

    /// Silences the music, but not the sounds, while a video plays.
    void PauseAudio() { SetPaused(true); }
    void UnPauseAudio() { SetPaused(false); }
    bool IsAudioPaused() const { return _isAudioPaused; }

private:
    void SetPaused(bool paused);
    void HandleMusicChanged(bool isOn);

    float _unMutedBackgroundSoundVolume = 1;
    bool _isAudioPaused = false;
    Engine::Subscription _musicSwitch;
};

}  // namespace Velmora
