#pragma once

#include "foundation/tasks/TaskManager.h"
#include "hud/buttons/HudBottomButton.h"

namespace Velmora {

/// Opens the officers. Its dot, which is looked after every few seconds, says that a claim would be perfect.
class ClaimButton : public HudBottomButton {
public:
    void Initialized() override;
    void OnRecycle();

    // The dot rests between these two.
    void UnRegisterEvents() { _paused = true; }
    void RegisterEvents() { _paused = false; }

private:
    void ShowDialog() override;
    Engine::Routine LoopRefresh();
    void StopLoop();

    Task _loopRefreshTask;
    bool _paused = false;
};

}  // namespace Velmora
