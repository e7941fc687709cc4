#pragma once

#include "hud/side/StaySideButton.h"

namespace Velmora {

/// Opens the shop.
class ShopButton : public StaySideButton {
public:
    void OnButtonClicked() override;
};

}  // namespace Velmora
