#pragma once

#include "ui/dialog/DialogBase.h"

namespace Velmora {

class LastDayCheckinElement;

/// Offers last week's unclaimed grand reward for a video. It is opened only while that reward is on offer.
class UISupplementaryCheckinDialog : public DialogBase {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnClickClaim();
    void OnClickClose();

    Engine::Handle<LastDayCheckinElement> _lastDayCheckinElements;
    Engine::Handle<UIButtonPro> _closeButton;
    Engine::Handle<UIButtonPro> _claimButton;
};

}  // namespace Velmora
