/*
 * Implements the handle through which callers set up and steer a timeline. Setters and controls
 * pass a small change to With, which applies it to the TweenState behind the weak reference, or
 * drops it when that state is gone, killed or without its target. The handle keeps no timeline in
 * existence; the runner or the enclosing sequence does that.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenState.h"

namespace Engine {

template <class Change>
Tween Tween::With(Change change) const {
    // The lock keeps the state in existence while `change` runs.
    const std::shared_ptr<TweenState> state = _state.lock();
    if (state && state->IsAlive()) change(*state);
    return *this;
}

Tween Tween::SetEase(Easer ease) const {
    return With([&](TweenState& state) { state.settings.ease = ease; });
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    return With([&](TweenState& state) { state.settings.curve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.settings.delay = std::max(0.0F, seconds); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& state) {
        state.settings.loops = count < 0 ? Forever : std::max(1, count);
        state.settings.loopType = type;
    });
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return With([&](TweenState& state) { state.settings.autoKill = autoKill; });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](TweenState& state) { state.settings.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](TweenState& state) { state.settings.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](TweenState& state) { state.settings.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& member) const {
    // An expired member locks to null, which TweenState::Add rejects with a std::logic_error.
    return With([&](TweenState& state) { state.Append(member._state.lock()); });
}

Tween Tween::Join(const Tween& member) const {
    return With([&](TweenState& state) { state.Join(member._state.lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
    // Made directly instead of by Launch, so the runner never sees it and the sequence alone owns
    // it.
    return With([&](TweenState& state) { state.Append(std::make_shared<TweenState>(state.Target(), seconds)); });
}

Tween Tween::AppendCallback(Callback callback) const {
    return With([&](TweenState& state) {
        // A member of no length completes as soon as the sequence reaches its start, and that
        // fires the callback.
        auto moment = std::make_shared<TweenState>(state.Target(), 0);
        moment->settings.onComplete = std::move(callback);
        state.Append(std::move(moment));
    });
}

Tween Tween::Pause() const {
    return With([](TweenState& state) { state.SetPaused(true); });
}

void Tween::Play() const {
    // A completed tween stays stopped, since IsPlaying also requires an incomplete one; that takes
    // Restart.
    With([](TweenState& state) { state.SetPaused(false); });
}

void Tween::Restart() const {
    With([](TweenState& state) { state.Restart(); });
}

void Tween::Kill() const {
    With([](TweenState& state) { state.Kill(); });
}

bool Tween::IsAlive() const {
    const std::shared_ptr<TweenState> state = _state.lock();
    return state && state->IsAlive();
}

bool Tween::IsPlaying() const {
    const std::shared_ptr<TweenState> state = _state.lock();
    return state && state->IsPlaying();
}

float Tween::Position() const {
    const std::shared_ptr<TweenState> state = _state.lock();
    // Does not ask IsAlive, so a killed tween still reports its last position for as long as its
    // state exists.
    return state ? static_cast<float>(state->Position()) : 0;
}

}  // namespace Engine
