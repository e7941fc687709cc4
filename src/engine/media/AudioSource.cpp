/*
 * Keeps a clip's playing state and time by itself, and mirrors them to a mixer voice when there is
 * a mixer. Playing, stopping and seeking all go through `SetTime`, which replaces the voice, while
 * the other setters adjust the running one.
 */
#include "engine/media/AudioSource.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Engine {

using Platform::Mixer;
using Platform::TryUse;

void AudioSource::SetClip(AudioClip clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _controls.volume = Clamp01(volume);
    AdjustVoice();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    AdjustVoice();
}

void AudioSource::SetPitch(float pitch) {
    _controls.pitch = pitch;
    AdjustVoice();
}

void AudioSource::SetPan(float pan) {
    _controls.pan = pan;
    AdjustVoice();
}

void AudioSource::SetLoop(bool loop) {
    _controls.loop = loop;
    AdjustVoice();
}

void AudioSource::Play() {
    // Set before `SetTime`, which starts a voice only while `_playing` is true. An empty clip has
    // length 0 and never plays.
    _playing = _clip.Length() > 0;
    SetTime(0);
}

void AudioSource::Stop() {
    _playing = false;
    SetTime(0);
}

void AudioSource::SetTime(float seconds) {
    _time = seconds;
    Mixer* mixer = TryUse<Mixer>();
    if (!mixer) return;
    if (_voice != 0) mixer->Stop(_voice);
    _voice = _playing ? mixer->Play(_clip.GetSound(), Audible(), seconds) : 0;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    Mixer::Controls controls = Audible();
    controls.volume *= volumeScale;
    controls.loop = false;
    Mixer* mixer = TryUse<Mixer>();
    // The voice is not kept, so a later `Stop` or volume change does not reach it.
    if (mixer && clip && controls.volume > 0) mixer->Play(clip.GetSound(), controls);
}

void AudioSource::OnFrame() {
    if (!_playing) return;
    _time += Time::UnscaledDelta() * _controls.pitch;
    if (_time < _clip.Length()) return;
    _playing = _controls.loop;
    // Looping keeps the overshoot: 2.5 seconds into a 2 second clip becomes 0.5.
    _time = _playing ? std::fmod(_time, _clip.Length()) : 0;
}

Mixer::Controls AudioSource::Audible() const {
    Mixer::Controls controls = _controls;
    // Only the copy is silenced, so unmuting brings back the set volume.
    if (_mute) controls.volume = 0;
    return controls;
}

void AudioSource::AdjustVoice() {
    Mixer* mixer = TryUse<Mixer>();
    if (mixer && _voice != 0) mixer->Adjust(_voice, Audible());
}

}  // namespace Engine
