#pragma once

namespace Velmora {

/// A button that the HUD drives: `Initialized`, then `RegisterEvents`, and `UnRegisterEvents` when the HUD closes.
class IHUDButton {
public:
    virtual ~IHUDButton() = default;

    /// Binds the tap and takes on the first state.
    virtual void Initialized() = 0;
    virtual void OnButtonClicked() = 0;
    virtual void RegisterEvents() = 0;
    virtual void UnRegisterEvents() = 0;
    virtual void Refresh() = 0;
};

}  // namespace Velmora
