#pragma once

#include "hud/buttons/HudBottomButton.h"
#include "hud/side/IHUDButton.h"
#include "ui/indicators/RefreshLoop.h"

namespace Engine {
class Text;
}

namespace Velmora {

/// A bottom button that adds a period of double cash at each tap, without a video.
class DoubleCashButton : public HudBottomButton, public IHUDButton {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialized() override;
    void OnButtonClicked() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override { _stateUpdates = {}; }
    void Refresh() override {}

private:
    void OnDoubleCashStateUpdate(bool active);

    Engine::Handle<Engine::Text> _countDownTMP;
    Engine::Subscription _stateUpdates;
    RefreshLoop _refreshTask{*this};
};

}  // namespace Velmora
