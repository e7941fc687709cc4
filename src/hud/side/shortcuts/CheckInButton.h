#pragma once

#include "hud/side/StaySideButton.h"

namespace Velmora {

/// Opens the check-in calendar. It may be on the HUD only in a game that has started the calendar.
class CheckInButton : public StaySideButton {
public:
    void Describe(Engine::Fields& fields) override;

    void OnButtonClicked() override;
    void RegisterEvents() override;
    void Refresh() override;

private:
    Engine::Handle<Engine::Object> _redDotTrans;
};

}  // namespace Velmora
