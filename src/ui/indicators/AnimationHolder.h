#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "foundation/records/Currency.h"
#include "foundation/tasks/TaskManager.h"

namespace Velmora {

/// Gives a counter a short punch.
class AnimationHolder : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// From the beginning, also in the middle of a punch.
    void RestartAnimation();
    /// Only when the last punch and the rest after it are over.
    void PlayAnimation();
    bool IsPlaying() const { return _isPlaying; }

    void OnCashObtained(const BigNumber& /*cash*/) { PlayAnimation(); }
    /// Holds the counter still when cash begins to fly.
    void OnCurrencyOffsetChanged(Currency currency, bool isClear);

    void StartCountDownTask();
    void StopCountDownTask();

private:
    void OnStart() override;
    Engine::Routine CountDown();

    float _animationIdleTime = 0.1F;

    Engine::Tween _animation;
    Task _task;
    bool _isPlaying = false;
};

}  // namespace Velmora
