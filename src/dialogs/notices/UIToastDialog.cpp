/*
 * Puts the caller's texts into a message dialog and passes clicks on its button to the caller's
 * callback. Hiding the dialog afterwards is left to the caller.
 */
#include "dialogs/notices/UIToastDialog.h"

#include "engine/scene/ComponentTypes.h"
#include "ui/buttons/UIButtonPro.h"

namespace Velmora {
namespace {
const Engine::Registered<UIToastDialog> registered;
}

void UIToastDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("title", _title);
    fields.Required("contentTMP", _contentTMP);
    fields.Required("btnTMP", _btnTMP);
    fields.Required("confirmButton", _confirmButton);
}

void UIToastDialog::Setup(std::string_view title, std::string_view content, std::string_view clickBtnTxt,
                          std::function<void()> clickCallback) {
    _title->SetText(title);
    _contentTMP->SetText(content);
    _btnTMP->SetText(clickBtnTxt);
    // The handler owns the callback, so it can run on every click. An empty callback is allowed
    // and makes the click do nothing.
    _confirmButton->Bind(*this, [clickCallback = std::move(clickCallback)] {
        if (clickCallback) clickCallback();
    });
}

}  // namespace Velmora
