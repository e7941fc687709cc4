#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "foundation/records/Currency.h"

namespace Velmora {

/// Gives a counter a short punch.
class AnimationHolder : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// From the beginning, also in the middle of a punch.
    void RestartAnimation();
    /// Only when the last punch and the rest after it are over.
    void PlayAnimation();
    bool IsPlaying() const;

    void OnCashObtained(const BigNumber& /*cash*/) { PlayAnimation(); }
    /// Holds the counter still when cash begins to fly.
    void OnCurrencyOffsetChanged(Currency currency, bool isClear);

    void StartCountDownTask();
    void StopCountDownTask();

private:
    void OnStart() override;

    float _animationIdleTime = 0.1F;

    Engine::Tween _animation;
    /// A time and not a task, because the cash counter is punched all day and starting a task allocates.
    std::optional<double> _restEnds;
    bool _isPlaying = false;
};

}  // namespace Velmora
