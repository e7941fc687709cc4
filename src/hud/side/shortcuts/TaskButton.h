#pragma once

#include <vector>

#include "hud/side/StaySideButton.h"

namespace Velmora {

class GoalSubItem;
enum class GoalSubItemState;

/// Opens the daily tasks. It may be on the HUD only in a game that has started them.
class TaskButton : public StaySideButton {
public:
    void Describe(Engine::Fields& fields) override;

    void OnButtonClicked() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void Refresh() override;

private:
    /// Replaces the goals that it listens to with today's unclaimed ones, and refreshes.
    void FollowOpenGoals();
    void OnGoalStateChanged(const GoalSubItem& goal, GoalSubItemState state);

    Engine::Handle<Engine::Object> _redDotTrans;
    std::vector<Engine::Subscription> _goalEvents;
};

}  // namespace Velmora
