/*
 * Shows and hides a side button by scale and layout flag, then tells the listeners and, last, the
 * subclass hook.
 */
#include "hud/side/SideButton.h"

#include "engine/canvas/layout/LayoutElement.h"
#include "ui/buttons/UIButtonPro.h"

namespace Velmora {

void SideButton::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("actionButton", _actionButton);
}

void SideButton::OnCreate() {
    _layoutElement = GetObject().RequireComponent<Engine::LayoutElement>();
}

void SideButton::BindTap() {
    _actionButton->Bind(*this, [this] { OnButtonClicked(); });
}

void SideButton::Show() {
    SetShown(true);
    OnButtonShow();
}

void SideButton::Hide() {
    SetShown(false);
    OnButtonHide();
}

void SideButton::SetShown(bool shown) {
    Transform().SetLocalScale(shown ? 1.0F : 0.0F);
    // Scale alone would leave a gap in the column, so a hidden button also drops out of the
    // layout.
    _layoutElement->SetIgnoreLayout(!shown);
    OnButtonDisplayStateChange.Raise(shown);
}

}  // namespace Velmora
