/*
 * Shows the sound and music switches with the user ID and the app version. The player's record
 * decides what is shown: a tap writes the inverted value to it, then ShowSwitches draws both
 * switches again from what is saved.
 */
#include "dialogs/settings/UISettingDialog.h"

#include "backend/user/VoskUserInfoCache.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/records/UserData.h"
#include "platform/AppInfo.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/indicators/Switcher.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/CommonSpriteSetting.h"

namespace Velmora {
namespace {

const Engine::Registered<UISettingDialog> registered;

// Sets the two parts that show one state, the switcher and the first picture of the button. Sound
// and music share the same pair of sprites.
void ShowSwitch(const UIButtonPro& toggle, Switcher& switcher, bool isOn) {
    const CommonSpriteSetting& sprites = ViewSettings().GetCommonSpriteSetting();
    switcher.SetIsOn(isOn);
    toggle.TweenGraphicImage().at(0)->SetSprite(isOn ? sprites.MusicSoundOnSprite : sprites.MusicSoundOffSprite);
}

}  // namespace

void UISettingDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("soundToggle", _soundToggle);
    fields.Required("musicToggle", _musicToggle);
    fields.Required("soundSwitcher", _soundSwitcher);
    fields.Required("musicSwitcher", _musicSwitcher);
    fields.Required("userIdTMP", _userIdTMP);
    fields.Required("versionTMP", _versionTMP);
}

void UISettingDialog::OnInit() {
    ShowSwitches();
    _soundToggle->Bind(*this, [this] { ToggleSound(); });
    _musicToggle->Bind(*this, [this] { ToggleMusic(); });
    _userIdTMP->SetText("User ID:" + VoskClient::VoskUserInfoCache::Instance().UserId());
    _versionTMP->SetText("Version:" + Platform::Use<Platform::AppInfo>().version);
}

void UISettingDialog::ToggleSound() {
    Player().SettingSwicher.SoundOn = !_soundSwitcher->IsOn();
    ShowSwitches();
}

void UISettingDialog::ToggleMusic() {
    Player().SettingSwicher.SetMusicOn(!_musicSwitcher->IsOn());
    ShowSwitches();
}

// Has to run after each change of the record, since the toggles invert what the switchers show,
// not what is saved.
void UISettingDialog::ShowSwitches() {
    const SettingSwicher& saved = Player().SettingSwicher;
    ShowSwitch(*_soundToggle, *_soundSwitcher, saved.SoundOn());
    ShowSwitch(*_musicToggle, *_musicSwitcher, saved.MusicOn());
}

}  // namespace Velmora
