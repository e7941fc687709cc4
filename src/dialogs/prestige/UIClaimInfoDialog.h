#pragma once

#include "economy/prestige/Angel.h"
#include "ui/dialog/DialogBase.h"

namespace Engine {
class Text;
}

namespace Velmora {

/// The choice between the two ways to claim officers: for free with a reset, or for diamonds without one.
class UIClaimInfoDialog : public DialogBase {
public:
    void Describe(Engine::Fields& fields) override;

    /// Only for the texts: a claim takes whatever is pending at the tap.
    void Setup(const Angel::AngelClaimInfo& angelClaimInfo);

private:
    void OnClickResetClaimBtn();
    void OnClickNotResetClaimBtn();

    Engine::Handle<Engine::Text> _angelCountDescTMP;
    Engine::Handle<Engine::Text> _claimTip;
    Engine::Handle<Engine::Text> _keepProgressCost;
    /// Keeps the progress.
    Engine::Handle<UIButtonPro> _confirmBtn;
    /// Resets it.
    Engine::Handle<UIButtonPro> _cancelBtn;
};

}  // namespace Velmora
