/*
 * Builds one paused scale sequence at start and replays it on request. Whether it counts as
 * playing is split over a flag and a deadline: the start of the sequence sets the flag and clears
 * the deadline, its completion sets the deadline, and IsPlaying combines the two.
 */
#include "ui/indicators/AnimationHolder.h"

#include "engine/core/Time.h"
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
    // Auto-kill is off because the finished sequence has to stay alive for later restarts.
    _animation = Tweens::Sequence(*this)
                     .Append(Tweens::Scale(GetObject(), PunchScale, HalfPunchSeconds))
                     .Append(Tweens::Scale(GetObject(), 1.0F, HalfPunchSeconds))
                     .SetAutoKill(false)
                     .OnStart([this] {
                         _isPlaying = true;
                         _restEnds.reset();
                     })
                     .OnComplete([this] { StartCountDownTask(); })
                     .Pause();
}

void AnimationHolder::RestartAnimation() {
    StopCountDownTask();
    _animation.Restart();
}

void AnimationHolder::PlayAnimation() {
    if (!IsPlaying()) _animation.Restart();
}

void AnimationHolder::OnCurrencyOffsetChanged(Currency currency, bool isClear) {
    if (currency != Currency::Cash || isClear) return;
    _animation.Restart();
    _animation.Pause();
}

bool AnimationHolder::IsPlaying() const {
    // Nothing clears the flag when the rest runs out. With a completion at 5.0 and a rest of 0.1
    // seconds, the deadline alone makes this false from 5.1 on.
    return _isPlaying && !(_restEnds && Engine::Time::Now() >= *_restEnds);
}

void AnimationHolder::StartCountDownTask() {
    _restEnds = Engine::Time::Now() + _animationIdleTime;
}

void AnimationHolder::StopCountDownTask() {
    // The flag has to take in the outcome of the rest before the deadline is dropped, or a rest
    // that is already over would read as playing again.
    _isPlaying = IsPlaying();
    _restEnds.reset();
}

}  // namespace Velmora
