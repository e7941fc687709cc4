#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "hud/side/IHUDButton.h"

namespace Engine {
class LayoutElement;
}

namespace Velmora {

class UIButtonPro;

/// A button in the HUD's gutter. A hidden one stays active, but has no size on screen and no place in the column.
class SideButton : public Engine::Component, public IHUDButton {
public:
    void Describe(Engine::Fields& fields) override;

    /// Raised by every `Show` and `Hide`, also without a change.
    Engine::Event<bool> OnButtonDisplayStateChange;

    void RegisterEvents() override {}
    /// Ends whatever the button subscribed to with `*this`.
    void UnRegisterEvents() override { StopListening(); }
    void Refresh() override {}
    /// The HUD is closing. It follows `UnRegisterEvents`.
    virtual void OnRecycle() {}

    void Show();
    void Hide();

protected:
    virtual void OnButtonShow() {}
    virtual void OnButtonHide() {}

    /// Makes `OnButtonClicked` the only thing that a tap does.
    void BindTap();
    UIButtonPro& ActionButton() const { return *_actionButton; }

private:
    void OnCreate() override;
    void SetShown(bool shown);

    Engine::Handle<UIButtonPro> _actionButton;
    Engine::Handle<Engine::LayoutElement> _layoutElement;
};

}  // namespace Velmora
