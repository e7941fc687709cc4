#pragma once

#include "hud/buttons/HudBottomButton.h"

namespace Velmora {

/// Opens the upgrades. It is grey until they are unlocked; its dot says that one can be paid for.
class UpgradeButton : public HudBottomButton {
public:
    void Initialized() override;

private:
    void ShowDialog() override;
    void SetUnlocked(bool unlocked);
    void RefreshRedDot();

    bool _hudMenuUnlock = false;
};

}  // namespace Velmora
