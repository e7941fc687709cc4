#pragma once

#include <functional>
#include <optional>
#include <queue>

#include "economy/offline/AwayReward.h"
#include "engine/core/Handle.h"
#include "foundation/tasks/TaskManager.h"

namespace Velmora {

class DialogBase;

/// Builds the play screen and the HUD, builds them anew after a prestige reset or a restart, and greets the player with
/// the opening story or the earnings of the time away.
class GameUI : public Engine::Tracked {
public:
    void RegisterEvents();
    void UnregisterEvents() { StopListening(); }

    /// Expects that there are no screens yet, or that they were cleaned.
    Engine::Routine RebuildScreens();
    /// Leaves no screen, dialog, UI task or flying amount.
    void CleanScreens();
    /// A prestige reset only queues the rebuild. It runs in the frame after a block is released.
    void BlockRebuild(bool isBlock);

    /// A reward that cannot be offered now is not offered later; its cash was paid either way.
    void CheckWelcomeBack(const std::optional<AwayReward>& awayReward);

private:
    Engine::Routine CheckGameBeginStory();
    Engine::Routine ClaimRebuildScreens();
    Engine::Routine DelayRebuildHandle();
    void OnAscensionStarted();
    void OnAscensionFinished();

    Task _rebuildTask;
    std::queue<std::function<void()>> _queue;
    bool _blockingRebuild = false;
    /// Empty while there are no screens.
    Engine::Handle<DialogBase> _playScreen;
};

}  // namespace Velmora
