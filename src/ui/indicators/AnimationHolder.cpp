#include "ui/indicators/AnimationHolder.h"

#include "engine/fields/Fields.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/tween/Tweens.h"

namespace Velmora {
namespace {

namespace Tweens = Engine::Tweens;

const Engine::Registered<AnimationHolder> registered;

constexpr float PunchScale = 1.1F;
constexpr float HalfPunchSeconds = 0.1F;

}  // namespace

void AnimationHolder::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional("animationIdleTime", _animationIdleTime);
}

void AnimationHolder::OnStart() {
    _animation = Tweens::Sequence(*this)
                     .Append(Tweens::Scale(GetObject(), PunchScale, HalfPunchSeconds))
                     .Append(Tweens::Scale(GetObject(), 1.0F, HalfPunchSeconds))
                     .SetAutoKill(false)
                     .OnStart([this] { _isPlaying = true; })
                     .OnComplete([this] { StartCountDownTask(); })
                     .Pause();
}

void AnimationHolder::RestartAnimation() {
    StopCountDownTask();
    _animation.Restart();
}

void AnimationHolder::PlayAnimation() {
    if (!_isPlaying) _animation.Restart();
}

void AnimationHolder::OnCurrencyOffsetChanged(Currency currency, bool isClear) {
    if (currency != Currency::Cash || isClear) return;
    _animation.Restart();
    _animation.Pause();
}

void AnimationHolder::StartCountDownTask() {
    StopCountDownTask();
    _task = TaskManager::StartTask(CountDown(), TaskManager::UI_GROUP_ID);
}

void AnimationHolder::StopCountDownTask() {
    if (const Task task = std::exchange(_task, nullptr)) task->Stop();
}

Engine::Routine AnimationHolder::CountDown() {
    co_await Engine::Seconds(_animationIdleTime);
    _isPlaying = false;
}

}  // namespace Velmora
