/*
 * Tracks whether a dialog is open and visible, and switches its object on or off only when that
 * changes.
 */
#include "ui/dialog/UIDialogLogic.h"

#include "ui/dialog/DialogBase.h"

namespace Velmora {

void UIDialogLogic::SetVisible(bool visible) {
    if (!_available || _visible == visible) return;
    _visible = visible;
    _dialog->SetActive(visible);
}

void UIDialogLogic::OnInit(DialogBase& dialog) {
    _dialog = dialog;
}

void UIDialogLogic::OnOpen() {
    // Set first, or SetVisible would return early.
    _available = true;
    SetVisible(true);
}

void UIDialogLogic::OnClose() {
    // Hidden while still available, for the same reason.
    SetVisible(false);
    _available = false;
}

}  // namespace Velmora
