/*
 * Runs a clock over the tracks of one state at a time. Play notes the targets' values and shows
 * the start, OnFrame moves the clock and shows again, and Stop puts the noted values back. The
 * current state is a pointer into the map of states, so that entry must stay in place while it
 * plays.
 */
#include "engine/tween/Animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

const Registered<Animator> registered;

}  // namespace

void Animator::State::Describe(Fields& fields) {
    fields.Required("tracks", tracks);
    fields.Optional("loop", loop);
    fields.Optional("next", next);
}

float Animator::State::Seconds() const {
    float seconds = 0;
    for (const AnimationTrack& track : tracks) seconds = std::max(seconds, track.curve.Duration());
    return seconds;
}

void Animator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("states", _states);
    fields.Optional("play", _firstState);
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Optional("speed", _speed);
    if (!fields.Reading()) return;

    // Used only after all states are read, so that a state may name a later one in `next`.
    const auto check = [&](const std::string& name) {
        if (!name.empty() && !_states.contains(name)) fields.Fail("there is no state " + name);
    };
    check(_firstState);
    for (const auto& [name, state] : _states) check(state.next);
}

void Animator::Play(std::string_view state) {
    const auto found = _states.find(state);
    if (found == _states.end()) throw std::logic_error(fmt::format("{} has no state {}", GetObject().Path(), state));
    if (!IsActiveAndEnabled()) return;

    // Restores first, or the old state's animated values would be noted as the ones to put back.
    Stop();
    _current = &*found;
    for (AnimationTrack& track : _current->second.tracks) track.Remember();
    Show();
}

void Animator::Restart() {
    if (!_firstState.empty()) Play(_firstState);
}

void Animator::Stop() {
    if (!_current) return;
    for (const AnimationTrack& track : _current->second.tracks) track.Restore();
    _current = nullptr;
    _time = 0;
    _backwards = false;
}

std::string_view Animator::CurrentState() const {
    return _current ? std::string_view(_current->first) : std::string_view();
}

void Animator::OnEnable() {
    if (_playOnEnable) Restart();
}

void Animator::OnFrame() {
    if (!_current) return;
    const State& state = _current->second;
    const float seconds = state.Seconds();
    float time = _time + Time::Delta() * (_backwards ? -_speed : _speed);
    // Comes before looping, so a state with a successor does not repeat. Time beyond the end is
    // dropped.
    if (time >= seconds && !state.next.empty()) return Play(state.next);
    // In a loop of 2 seconds, 2.5 becomes 0.5. A time below 0 does not wrap to the end but is
    // clamped to 0, so running backwards ends at the start.
    if (state.loop && seconds > 0) time = std::fmod(time, seconds);

    time = std::clamp(time, 0.0F, seconds);
    if (std::exchange(_time, time) != time) Show();
}

void Animator::Show() {
    for (const AnimationTrack& track : _current->second.tracks) track.Show(_time);
}

}  // namespace Engine
