#pragma once

#include "engine/core/Handle.h"

namespace Velmora {

class DialogBase;

/// The plain companion of an open dialog. It shows and hides the dialog's object.
class UIDialogLogic {
public:
    virtual ~UIDialogLogic() = default;

    DialogBase& Dialog() const { return *_dialog; }
    /// Whether the dialog has been opened and not closed.
    bool Available() const { return _available; }
    bool Visible() const { return _available && _visible; }
    /// Does nothing unless it is available.
    void SetVisible(bool visible);

    virtual void OnInit(DialogBase& dialog);
    virtual void OnOpen();
    virtual void OnClose();
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnPause() { SetVisible(false); }
    virtual void OnResume() { SetVisible(true); }
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

private:
    Engine::Handle<DialogBase> _dialog;
    bool _available = false;
    bool _visible = false;
};

/// For a dialog that needs no logic of its own.
class DefaultEmptyDialogLogic final : public UIDialogLogic {};

}  // namespace Velmora
