/*
 * Handles taps, colours and the closing of dialogs for the buttons of the bottom bar. A tap asks
 * OnSelectedAction, whose answer decides between ShowDialog and closing the dialog. Subclasses
 * supply ShowDialog, and closing is matched by _openDialogId.
 */
#include "hud/buttons/HudBottomButton.h"

#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "hud/HUDDialog.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/dialog/UIManager.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/MaterialSetting.h"
#include "ui/settings/look/UIColorSetting.h"

namespace Velmora {

void HudBottomButton::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("buttonBg", _buttonBg);
    fields.Required("iconBg", _iconBg);
    fields.Required("icon", _icon);
    fields.Required("actionButton", _actionButton);
    fields.Optional("reddotTrans", _reddotTrans);
    fields.Optional("openDialogId", _openDialogId);
}

void HudBottomButton::Initialized() {
    // Drops earlier subscriptions, so a second call does not double them. A subclass must
    // therefore call this method before it subscribes to anything itself.
    StopListening();
    _actionButton->Bind(*this, [this] { OnButtonClicked(); });
    UIManager::Instance().OnDialogClosed.Subscribe(*this, [this](DialogID id) { OnDialogClosed(id); });
}

void HudBottomButton::OnButtonClicked() {
    if (!OnSelectedAction) return;
    if (OnSelectedAction(*this)) {
        ShowDialog();
    } else {
        CloseOpenedDialog();
    }
}

void HudBottomButton::OnSelected() {
    const UIColorSetting& colors = ViewSettings().GetUIColorSetting();
    _buttonBg->SetColor(colors.BottomButtonSelectedBgColor);
    _iconBg->SetColor(colors.BottomButtonSelectedIconBgColor);
}

void HudBottomButton::OnDeselected() {
    const UIColorSetting& colors = ViewSettings().GetUIColorSetting();
    _buttonBg->SetColor(colors.BottomButtonDeSelectedBgColor);
    _iconBg->SetColor(colors.BottomButtonDeSelectedIconBgColor);
}

void HudBottomButton::SetMaterial(bool greyState) {
    // An empty material takes the grey one off again.
    _icon->SetMaterial(greyState ? ViewSettings().GetMaterialSetting().GreyMaterialAsset : Engine::Material{});
    _actionButton->SetInteractable(!greyState);
}

void HudBottomButton::CloseOpenedDialog() {
    UIManager::Instance().CloseDialog(_openDialogId);
}

// Hears of every dialog that closes, so others are sorted out by id first.
void HudBottomButton::OnDialogClosed(DialogID id) {
    if (id != _openDialogId) return;
    OnDeselected();
    auto* hud = UIManager::Instance().GetDialog<HUDDialog>();
    // If another button has been selected in the meantime, its selection is left alone.
    if (hud && hud->CurSelectedBottomButton() == this) hud->CancelSelectedBottomButton();
}

}  // namespace Velmora
