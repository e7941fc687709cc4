/*
 * Walks the other open dialogs when one opens or closes, and pauses, covers, resumes or reveals
 * them. It keeps no state: the row of a dialog tells its container and whether it is full-screen,
 * and the dialog itself knows whether it is paused. Both walks skip empty handles and closed
 * dialogs, since the hooks they call may close others further along.
 */
#include "ui/dialog/DialogInterludeStrategy.h"

#include <ranges>

#include "ui/dialog/DialogBase.h"
#include "ui/dialog/UIResourceDefine.h"

namespace Velmora {

void DialogInterludeStrategy::OnDialogOpened(const DialogList& openDialogs, const DialogBase& openedDialog) const {
    const bool fullScreen = UIResourceDefine::Row(openedDialog.DialogId()).FullScreen;
    for (const auto& dialog : openDialogs) {
        if (!dialog || dialog->IsClosed()) continue;
        const DialogType container = UIResourceDefine::Row(dialog->DialogId()).DialogType;
        if (fullScreen && container != DialogType::Container_Guide) {
            dialog->Pause();
        } else if (container == DialogType::Container_Dialog) {
            dialog->Cover();
        }
    }
}

void DialogInterludeStrategy::OnDialogClosed(const DialogList& openDialogs, const DialogBase& /*closedDialog*/) const {
    for (const auto& dialog : openDialogs | std::views::reverse) {
        if (!dialog || dialog->IsClosed()) continue;
        const UIResourceDefineData& row = UIResourceDefine::Row(dialog->DialogId());
        // A paused dialog is only resumed in this walk; Reveal is for one that was not paused.
        if (dialog->Paused()) {
            dialog->Resume();
        } else if (row.DialogType == DialogType::Container_Dialog) {
            dialog->Reveal();
        }
        // Checked after the dialog has been handled, so the full-screen one comes back too. With
        // A, full-screen F and B open, oldest first, the walk handles B and F and leaves A paused
        // behind F.
        if (row.FullScreen) return;
    }
}

}  // namespace Velmora
