#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Velmora {

class GoalSubItem;
class ProgressBar;
class UIButtonPro;

/// The row of one daily task. It watches its goal, and moves on by itself from in progress to ready to claimed.
class TaskDescElement : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// `onClaim` hears every tap on the button, also while the goal is not ready.
    void Setup(std::shared_ptr<GoalSubItem> task, std::function<void(GoalSubItem&)> onClaim);

private:
    enum class State { InProgress, ReadyClaim, End };

    void OnFrame() override;

    State CurrentState() const;
    void HandleUpdate();
    void RenderStaticView(State state);
    void ShowRewardButton(bool canClaim);
    void RenderTaskProgress(double progress);

    Engine::Handle<Engine::Text> _descTMP;
    Engine::Handle<Engine::Text> _progressTMP;
    Engine::Handle<Engine::Text> _buttonTMP;
    Engine::Handle<UIButtonPro> _claimButton;
    Engine::Handle<Engine::Image> _buttonBackground;
    Engine::Handle<Engine::Image> _taskIcon;
    Engine::Handle<ProgressBar> _taskProgress;
    Engine::Handle<Engine::Object> _endSignal;

    std::shared_ptr<GoalSubItem> _task;
    std::optional<State> _shownState;
    std::optional<double> _shownProgress;
};

}  // namespace Velmora
