#pragma once

#include "ui/dialog/CloneableView.h"
#include "ui/indicators/Glow.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Velmora {

class UIButtonPro;

/// A bar at the top of the HUD, or a dialog's own or copied one. It follows its value from `InitMenuBar` to
/// `OnRecycle`.
class HUDTopMenuBar : public CloneableView {
public:
    void Describe(Engine::Fields& fields) override;

    virtual void InitMenuBar() { RegisterEvent(); }
    virtual void RefreshData() {}
    virtual void OnRecycle() { UnRegisterEvent(); }

    /// Makes the highlight glow, or hides it. A bar need not have one.
    void RefreshLightTweenState(bool active) { _glow.Set(_lightBg, active); }

protected:
    virtual void RegisterEvent() {}
    virtual void UnRegisterEvent() {}

    void OnCloneCreate_Clone() override { InitMenuBar(); }
    void OnCloneDestroy_Clone() override { UnRegisterEvent(); }

    Engine::Handle<Engine::Text> _dataTMP;
    Engine::Handle<UIButtonPro> _addButton;

private:
    Engine::Handle<Engine::Image> _lightBg;
    Glow _glow;
};

}  // namespace Velmora
