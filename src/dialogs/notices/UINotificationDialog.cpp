/*
 * Wraps content made by the caller in a dialog with a ribbon, a title and one button. Setup adopts
 * the content, sizes the frame around it and stores the callback that OnClickConfirm runs later.
 * When the dialog is recycled, the content is told too, if it implements IUINotificationContent.
 */
#include "dialogs/notices/UINotificationDialog.h"

#include "engine/scene/ComponentTypes.h"
#include "ui/buttons/UIButtonPro.h"

namespace Velmora {
namespace {

const Engine::Registered<UINotificationDialog> registered;

/// What the title and the button add to the height of the content.
constexpr float DialogRootExtraHeight = 407;

}  // namespace

void UINotificationDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("dialogRoot", _dialogRoot);
    fields.Required("contentRoot", _contentRoot);
    fields.Required("ribbon", _ribbon);
    fields.Required("titleTMP", _titleTMP);
    fields.Required("btnTMP", _btnTMP);
    fields.Required("confirmBtn", _confirmBtn);
}

void UINotificationDialog::Setup(Engine::Object& content, std::string_view titleStr, std::string_view btnStr,
                                 float btnTextSize, std::function<void()> onConfirm) {
    _content = content;
    content.SetParent(*_contentRoot);
    // Position and scale are set after SetParent because they are relative to the new parent.
    content.Transform().SetLocalPosition({0, 0});
    content.Transform().SetLocalScale(1.0F);
    // The height is read once, here, so the content needs its final size before Setup: 300 high
    // gives a root of 707.
    _dialogRoot->Transform().SetSize(Engine::Axis::Vertical, content.Transform().Size().y + DialogRootExtraHeight);

    _ribbon->SetActive(!titleStr.empty());
    _titleTMP->SetText(titleStr);
    _btnTMP->SetText(btnStr);
    _btnTMP->SetFontSize(btnTextSize);
    _onConfirm = std::move(onConfirm);
    _confirmBtn->Bind(*this, [this] { OnClickConfirm(); });
}

void UINotificationDialog::OnClickConfirm() {
    // The callback is optional, and calling an empty std::function would throw.
    if (_onConfirm) _onConfirm();
    Close();
}

void UINotificationDialog::OnRecycle() {
    // Does nothing when Setup never ran or when the content has no such component.
    if (auto* content = _content ? _content->GetComponent<IUINotificationContent>() : nullptr) content->OnRecycle();
}

}  // namespace Velmora
