#pragma once

#include "foundation/time/TimerTask.h"
#include "hud/side/StaySideButton.h"

namespace Velmora {

/// Opens the notice of the coming competition, until the time that the remote configuration names.
class LeaderboardButton : public StaySideButton {
public:
    void Initialized() override;
    void OnButtonClicked() override;
    void OnRecycle() override { _hideTask.reset(); }

private:
    TimerHandle _hideTask;
};

}  // namespace Velmora
