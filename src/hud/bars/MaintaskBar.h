#pragma once

#include <memory>

#include "economy/goals/GoalSubItem.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Velmora {

class ProgressBar;
class UIButtonPro;

/// The strip under the top bars that shows the current main task and pays its reward. After the last task it goes for
/// good, and the business list takes its room.
class MaintaskBar : public Engine::Component {
public:
    /// How far below the top of the screen the business list begins: with the bar, and without it.
    static constexpr float businessContainerRootTopMax = 335;
    static constexpr float businessContainerRootTopMin = 192;

    void Describe(Engine::Fields& fields) override;

    void Init();
    void OnRecycle();

private:
    void ListenTo(std::shared_ptr<GoalSubItem> task);
    void ForgetTask();
    void OnGoalStateUpdate(GoalSubItemState state);

    void RenderTaskView();
    void RenderProgress(bool canClaim);
    void StartPulse();
    void StopPulse();
    void SetPulseScale(float scale);

    void ClaimMainTask();
    void AnimateTaskRecycle();
    void AnimateAllTaskComplete();

    Engine::Handle<Engine::Image> _iconTask;
    Engine::Handle<Engine::Text> _taskDesc;
    Engine::Handle<Engine::Text> _taskProgress;
    Engine::Handle<ProgressBar> _taskProgressBar;
    Engine::Handle<Engine::Text> _taskRewardTitle;
    Engine::Handle<Engine::Text> _taskRewardDesc;
    Engine::Handle<UIButtonPro> _claimButton;
    Engine::Handle<Engine::Object> _claimRoot;
    Engine::Handle<Engine::Object> _progressRoot;
    Engine::Handle<Engine::Object> _rewardRoot;

    std::shared_ptr<GoalSubItem> _curTask;
    Engine::Subscription _stateChanged;
    Engine::Subscription _allFinished;

    Engine::Tween _pulse;
    Engine::Tween _claimAnimation;
    /// From a claim until its animation is over, taps are ignored and changes of the task are not drawn.
    bool _inAnimation = false;
};

}  // namespace Velmora
