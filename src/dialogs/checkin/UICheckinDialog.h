#pragma once

#include <vector>

#include "ui/dialog/CloneableView.h"
#include "ui/dialog/DialogBase.h"

namespace Velmora {

class CheckinElement;

/// The week's calendar: claims today, and regains a missed day for a video. `BusinessService` must have a
/// `DailyCheckIn`.
class UICheckinDialog : public DialogBase {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnRecycle() override;

    void RenderDays();
    void RenderClaimButton();
    void CheckIn();

    std::vector<Engine::Handle<CheckinElement>> _allDaysCheckinElements;
    Engine::Handle<UIButtonPro> _claimButton;
    Engine::Handle<Engine::Object> _claimTipTrans;

    CloneableView::Pair _diamondBarCloneTuple;
    CloneableView::Pair _headButtonCloneTuple;
};

}  // namespace Velmora
