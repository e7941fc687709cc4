#pragma once

#include "hud/buttons/HudBottomButton.h"

namespace Velmora {

/// Opens the managers. Its dot says that one can be paid for.
class ManagerButton : public HudBottomButton {
public:
    void Initialized() override;

private:
    void ShowDialog() override;
    void RefreshRedDot();
};

}  // namespace Velmora
