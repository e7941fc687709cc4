#pragma once

#include "dialogs/rewards/HeldBackCash.h"
#include "economy/offline/AwayReward.h"
#include "ui/dialog/DialogBase.h"

namespace Engine {
class Text;
}

namespace Velmora {

/// Shows what the time away has earned, and offers to double it. The cash is paid already; the counter leaves it out
/// until the dialog has closed and the notes have landed.
class WelcomebackDialog : public DialogWith<AwayReward> {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnClose() override;

    void OnDoubleWelcomeBackButtonClick();
    void OnGetAdReward();
    int SecondsAway() const;

    Engine::Handle<Engine::Text> _earnCashDescTMP;
    Engine::Handle<Engine::Text> _offlineTimeTMP;
    Engine::Handle<UIButtonPro> _x2Button;

    HeldBackCash _awayReward;
    bool _isDoubleReward = false;
};

}  // namespace Velmora
