#pragma once

#include "hud/buttons/HudBottomButton.h"
#include "ui/indicators/RefreshLoop.h"

namespace Velmora {

/// Opens the officers. Its dot, which is looked after every few seconds, says that a claim would be perfect.
class ClaimButton : public HudBottomButton {
public:
    void Initialized() override;
    void OnRecycle();

private:
    void ShowDialog() override;

    RefreshLoop _redDotLoop{*this};
};

}  // namespace Velmora
