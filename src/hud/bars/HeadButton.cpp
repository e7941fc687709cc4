/*
 * Leads from two kinds of top bar, each with its own button, to the same settings dialog. Neither
 * follows a value, so `InitMenuBar` only binds the tap.
 */
#include "hud/bars/HeadButton.h"

#include "engine/scene/ComponentTypes.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/dialog/UIManager.h"

namespace Velmora {
namespace {

const Engine::Registered<HeadButton> registeredHead;
const Engine::Registered<SettingButton> registeredSetting;

void ShowSettings() {
    UIManager::Instance().ShowDialogSync(DialogID::DialogID_UISettingDialog);
}

}  // namespace

void HeadButton::Describe(Engine::Fields& fields) {
    HUDTopMenuBar::Describe(fields);
    fields.Required("playerHeadButton", _playerHeadButton);
}

void HeadButton::InitMenuBar() {
    _playerHeadButton->Bind(*this, ShowSettings);
}

// Replaces the base behaviour, which would call `InitMenuBar` and bind the tap. The copy's button
// is disabled instead, so it is only for show.
void HeadButton::OnCloneCreate_Clone() {
    _playerHeadButton->SetEnabled(false);
}

void SettingButton::Describe(Engine::Fields& fields) {
    HUDTopMenuBar::Describe(fields);
    fields.Required("settingButton", _settingButton);
}

void SettingButton::InitMenuBar() {
    _settingButton->Bind(*this, ShowSettings);
}

}  // namespace Velmora
