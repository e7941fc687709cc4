#pragma once

#include "hud/side/SideButton.h"
#include "ui/indicators/RefreshLoop.h"

namespace Engine {
class Text;
}

namespace Velmora {

/// A side button that adds a period of speed-up at each tap, without a video.
class SpeedUpButton : public SideButton {
public:
    void Describe(Engine::Fields& fields) override;

    /// Does nothing while speed-up is locked.
    void Initialized() override;
    void OnButtonClicked() override;
    void RegisterEvents() override;

private:
    void OnSpeedupStateUpdate(bool active);

    Engine::Handle<Engine::Text> _countDownTMP;
    RefreshLoop _refreshTask{*this};
};

}  // namespace Velmora
