#pragma once

#include "hud/buttons/HudBottomButton.h"

namespace Velmora {

/// Opens the milestones.
class BreakpointButton : public HudBottomButton {
private:
    void ShowDialog() override;
};

}  // namespace Velmora
