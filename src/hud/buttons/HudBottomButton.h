#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "ui/dialog/DialogID.h"

namespace Engine {
class Image;
}

namespace Velmora {

class UIButtonPro;

/// A button of the HUD's bottom bar. A tap selects it and opens its dialog, a second tap closes that, and it is
/// deselected when its dialog closes, whoever closed it.
class HudBottomButton : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Asked at each tap; false means that the button was selected already. Without it a tap does nothing.
    std::function<bool(HudBottomButton&)> OnSelectedAction;

    virtual void Initialized();
    virtual void OnButtonClicked();

    // These only change its colours.
    void OnSelected();
    void OnDeselected();

    /// A grey button takes no taps.
    void SetMaterial(bool greyState);
    bool isRedDotOn() const { return _reddotTrans && _reddotTrans->ActiveSelf(); }

protected:
    virtual void ShowDialog() {}
    void CloseOpenedDialog();
    void ShowRedDot(bool shown) { _reddotTrans->SetActive(shown); }

private:
    void OnDialogClosed(DialogID id);

    Engine::Handle<Engine::Image> _buttonBg;
    Engine::Handle<Engine::Image> _iconBg;
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<UIButtonPro> _actionButton;
    Engine::Handle<Engine::Object> _reddotTrans;
    DialogID _openDialogId = DialogID::DialogID_Invaild;
};

}  // namespace Velmora
