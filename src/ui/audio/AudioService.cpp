/*
 * Puts the player's music and sound switches between the game and AudioKit. Whatever is switched
 * off is still played, but at volume 0, so music keeps its place and can be made audible again by
 * volume alone. The wished music volume and the pause flag are kept here for that purpose.
 */
#include "ui/audio/AudioService.h"

#include "foundation/records/UserData.h"
#include "foundation/startup/GameManager.h"
#include "ui/audio/AudioKit.h"

namespace Velmora {
namespace {

using Engine::AudioClip;

/// Null until the save is loaded, which the launch screen's button does not wait for.
const SettingSwicher* Switches() {
    const GameManager* game = GameManager::Existing();
    return game && game->HasUserData() ? &game->GetUserData().SettingSwicher : nullptr;
}

bool IsMusicOn() {
    // Without a save there are no switches, and music counts as on.
    return !Switches() || Switches()->MusicOn();
}

bool IsSoundOn() {
    return !Switches() || Switches()->SoundOn();
}

}  // namespace

void AudioService::Initialize() {
    _isAudioPaused = false;
    _musicSwitch = Player().SettingSwicher.OnMusicChanged.Subscribe([this](bool isOn) { HandleMusicChanged(isOn); });
}

void AudioService::PlayBackgroundMusic(const AudioClip& clip, float volumeScale) {
    AudioKit& kit = AudioKit::Instance();
    const AudioKit::GameAudio* music = kit.BackgroundAudio();
    // Muted music is still playing, so it counts here too. The volume of the new request is then
    // ignored along with its clip.
    if (music && music->Source().IsPlaying() && music->Source().Clip() == clip) return;
    // The wished volume is stored even when the music starts muted, because HandleMusicChanged
    // needs it later.
    _unMutedBackgroundSoundVolume = volumeScale;
    kit.PlayBackgroundMusic(clip, IsMusicOn() ? volumeScale : 0, true);
}

void AudioService::StopBackgroundMusic() {
    AudioKit::GameAudio* music = AudioKit::Instance().BackgroundAudio();
    if (music && music->Source().IsPlaying()) music->Stop();
}

void AudioService::PlayOneShot(const AudioClip& clip, float volumeScale) {
    AudioKit::Instance().PlayOneShot(clip, IsSoundOn() ? volumeScale : 0);
}

void AudioService::PlaySound(const AudioClip& clip, float volumeScale) {
    AudioKit::Instance().PlayAudio(clip, IsSoundOn() ? volumeScale : 0, false, 1, 0);
}

void AudioService::SetPaused(bool paused) {
    // The flag is set first, since HandleMusicChanged reads it and listeners to the event may ask
    // for it.
    _isAudioPaused = paused;
    HandleMusicChanged(IsMusicOn());
    onPauseChanged.Raise(paused);
}

void AudioService::HandleMusicChanged(bool isOn) {
    const AudioKit::GameAudio* music = AudioKit::Instance().BackgroundAudio();
    // Both conditions must hold: with a wished volume of 0.6, ending a pause gives 0.6 if the
    // switch is on and 0 if it is off.
    if (music) music->Source().SetVolume(isOn && !_isAudioPaused ? _unMutedBackgroundSoundVolume : 0);
}

}  // namespace Velmora
