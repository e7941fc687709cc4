#pragma once

#include "hud/side/SideButton.h"

namespace Velmora {

/// A shortcut to a feature. It is shown from the start, unless it then hides by a rule of its own.
class StaySideButton : public SideButton {
public:
    void Initialized() override {
        BindTap();
        Show();
        Refresh();
    }
};

}  // namespace Velmora
