#pragma once

#include "foundation/numbers/BigNumber.h"
#include "ui/dialog/DialogBase.h"

namespace Engine {
class Text;
}

namespace Velmora {

/// After a claim with a reset, offers extra officers for a video. It is opened with the number just claimed.
class UIClaimConfirmDialog : public DialogWith<BigNumber> {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnConfirmButtonClick();

    Engine::Handle<Engine::Text> _contentTMP;
    Engine::Handle<UIButtonPro> _confirmButton;
};

}  // namespace Velmora
