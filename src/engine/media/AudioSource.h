#pragma once

#include "engine/media/AudioClip.h"
#include "engine/scene/Component.h"
#include "platform/sound/Mixer.h"

namespace Engine {

/// One channel of sound: a clip that it starts and stops, and any number of one-shots over it. It keeps time by the
/// frame, so it behaves the same with a sound device, without one and without a mixer.
class AudioSource : public Component {
public:
    const AudioClip& Clip() const { return _clip; }
    /// Stops the clip that was playing.
    void SetClip(AudioClip clip);

    float Volume() const { return _controls.volume; }
    /// From 0 to 1.
    void SetVolume(float volume);
    void SetMute(bool mute);
    void SetPitch(float pitch);
    /// From -1, left, to 1.
    void SetPan(float pan);
    bool Loop() const { return _controls.loop; }
    void SetLoop(bool loop);

    /// From the start.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    /// Seconds into the clip.
    float Time() const { return static_cast<float>(_time); }
    void SetTime(float seconds);

    /// Plays a clip to its end, over whatever else is playing, at this source's volume times `volumeScale`.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);

private:
    void OnFrame() override;
    void OnDisable() override { Stop(); }

    Platform::Mixer::Controls Audible() const;
    void AdjustVoice();

    AudioClip _clip;
    Platform::Mixer::Controls _controls;
    Platform::Mixer::VoiceId _voice = 0;
    double _time = 0;
    bool _mute = false;
    bool _playing = false;
};

}  // namespace Engine
