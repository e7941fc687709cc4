#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "foundation/numbers/BigNumber.h"
#include "foundation/tasks/TaskManager.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

namespace Velmora {

/// The revenue of a second on its own, with an effect that tints it for a while.
class CashRevenueBar : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Takes the number's present colour as the one to return to.
    void OnInit();
    void OnRecycle();

    /// The tint stays until some seconds after `OnAnimationEnd`.
    void PlayAnimation();
    void OnAnimationStart();
    void OnAnimationEnd();

private:
    void OnLateFrame() override;

    void ShowRevenue(const BigNumber& revenue);
    void Tint(const Engine::Color& color);
    void StopDelayTask();
    Engine::Routine RestoreLater();

    Engine::Handle<Engine::Text> _numberTMP;
    std::vector<Engine::Handle<Engine::Text>> _tintTMPs;
    Engine::Color _tint{0, 0, 0, 1};
    Engine::Handle<Engine::Animator> _effectView;

    BigNumber _displayRevenue;
    Engine::Color _originColor;
    Task _delayTask;
    Engine::Tween _restoreColorTween;
};

}  // namespace Velmora
