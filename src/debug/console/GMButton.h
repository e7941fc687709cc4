#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

/// The unseen button that opens the developer console at its eleventh tap, and from then on toggles it. Its object
/// has a `Button` and a `CanvasGroup`.
class GMButton : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// It takes taps either way.
    void ShowButton(bool show);

private:
    void OnCreate() override;
    void OnClickDebugButton();

    Engine::Handle<Engine::Object> _commandEnterDialog;
    int _unseenClicks = 0;
};

}  // namespace Velmora
