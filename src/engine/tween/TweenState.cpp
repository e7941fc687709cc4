/*
 * Advances timelines once a frame and turns elapsed time into eased progress. The runner calls
 * Advance on timelines that are not members; GoTo works out delay, loop and position, and Show
 * hands the position to the members' own GoTo before it applies the progress. One Step goes down
 * the whole tree, so that a callback that kills or restarts the root stops the rest.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Guarded.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// Frame times that add up to a duration but for rounding must not cost one more frame.
constexpr double Tolerance = 1e-4;

/// Owns the timelines that play on their own, and advances them once a frame.
class TweenRunner : public Singleton<TweenRunner> {
public:
    void Add(std::shared_ptr<TweenState> state) { _states.push_back(std::move(state)); }

private:
    void Advance() {
        // By index, because callbacks add tweens. Those wait for the next frame.
        const size_t count = _states.size();
        for (size_t i = 0; i < count; ++i) {
            // Stays valid when a callback adds tweens and the vector reallocates, because only the
            // pointers move.
            TweenState& state = *_states[i];
            try {
                if (!state.IsMember()) state.Advance(Time::Delta());
            } catch (...) {
                state.Kill();
                LogFailure("A tween");
            }
        }
        // Erased after the loop, so that indices hold during it. A new member lives on through its
        // sequence's pointer.
        std::erase_if(_states, [](const auto& state) { return state->IsMember() || !state->IsAlive(); });
    }

    std::vector<std::shared_ptr<TweenState>> _states;
    Subscription _animate = World::Current().OnAnimate.Subscribe([this] { Advance(); });
};

}  // namespace

std::shared_ptr<TweenState> TweenState::Launch(const Tracked& target, float seconds) {
    auto state = std::make_shared<TweenState>(target, seconds);
    TweenRunner::Instance().Add(state);
    return state;
}

TweenState::TweenState(const Tracked& target, float seconds) : _target(target), _loopSeconds(std::max(0.0F, seconds)) {}

void TweenState::Append(std::shared_ptr<TweenState> member) {
    // Begins at the end of the longest member so far, not of the last: after 0.8 s with 0.5 s
    // joined to it, the next starts at 0.8.
    Add(_loopSeconds, std::move(member));
}

void TweenState::Join(std::shared_ptr<TweenState> member) {
    Add(_members.empty() ? 0 : _members.back().start, std::move(member));
}

void TweenState::Add(double start, std::shared_ptr<TweenState> member) {
    if (_knowsStart || !member || member->_isMember || member.get() == this) {
        throw std::logic_error("a sequence takes only fresh tweens, and only before it begins");
    }
    member->_isMember = true;
    // The length is read once, here, so the member's delay and loops must be set before. A member
    // that loops forever makes this loop endless, and nothing appended after it begins.
    _loopSeconds = std::max(_loopSeconds, start + member->TotalSeconds());
    _members.push_back({start, std::move(member)});
}

void TweenState::Advance(double seconds) {
    if (!IsPlaying()) return;
    GoTo(_elapsed + seconds, {*this, _restarts});
    if (_complete && settings.autoKill) Kill();
}

void TweenState::Restart() {
    // Cuts short a step still in progress, which could otherwise go on to show its old position.
    ++_restarts;
    _paused = false;
    Rewind();
}

void TweenState::Step::Call(const Tween::Callback& callback) const {
    if (callback && !IsCutShort()) callback();
}

double TweenState::TotalSeconds() const {
    if (settings.loops == Tween::Forever) return std::numeric_limits<double>::infinity();
    return settings.delay + _loopSeconds * settings.loops;
}

/// Every second loop of a yoyo runs backwards.
double TweenState::PositionIn(double loop, double seconds) const {
    const bool backwards = settings.loopType == LoopType::Yoyo && std::fmod(loop, 2) != 0;
    return backwards ? _loopSeconds - seconds : seconds;
}

void TweenState::GoTo(double elapsed, const Step& step) {
    const bool completes = elapsed + Tolerance >= TotalSeconds();
    // A sequence also calls this for finished members; `_complete` keeps them from completing
    // again on each step.
    if (!IsAlive() || step.IsCutShort() || (completes && _complete)) return;

    const double playing = elapsed - settings.delay;
    const bool waits = playing < 0 && !completes;
    if (waits) Rewind();  // A yoyo sequence comes back this way.
    // Must follow Rewind, which zeroes `_elapsed`; otherwise a delay might never run out.
    _elapsed = elapsed;
    if (waits) return;

    // `_knowsStart` outlasts a rewind, so a restarted tween keeps its first start value;
    // `_started` does not, so onStart is called again.
    if (!std::exchange(_knowsStart, true) && settings.readStart) settings.readStart();
    if (!std::exchange(_started, true)) step.Call(settings.onStart);

    const double loopsDone = _loopSeconds > 0 ? std::floor(playing / _loopSeconds) : 0;
    // At the end the division may already give the next loop: three loops of 2 s end at 6 s, and 6
    // / 2 is 3, while the last index is 2.
    const double loop = completes ? settings.loops - 1 : loopsDone;
    if (loop != _loop) EnterLoop(loop, step);
    const double intoLoop = _loopSeconds > 0 ? std::fmod(playing, _loopSeconds) : 0;
    Show(PositionIn(loop, completes ? _loopSeconds : intoLoop), step);
    step.Call(settings.onUpdate);

    if (step.IsCutShort()) return;
    // Set before the callback, so that a Restart from onComplete can clear it and Advance then
    // does not kill the timeline.
    _complete = completes;
    if (completes) step.Call(settings.onComplete);
}

void TweenState::EnterLoop(double loop, const Step& step) {
    // Brings the loop being left to its end first, so that members the frame jumped over still
    // finish.
    Show(PositionIn(_loop, _loopSeconds), step);
    if (step.IsCutShort()) return;
    _loop = loop;
    if (settings.loopType == LoopType::Restart) RewindMembers();
}

void TweenState::Show(double position, const Step& step) {
    if (step.IsCutShort()) return;
    // Where members move the same thing, the one nearest to the new position must write last.
    const bool backwards = position < std::exchange(_position, position);
    for (size_t i = 0; i < _members.size(); ++i) {
        // When B follows A on one property, a step back into A rewinds B, which writes B's start
        // value; A must write after that.
        const Member& member = _members[backwards ? _members.size() - 1 - i : i];
        member.state->GoTo(position - member.start, step);
    }
    Apply(_loopSeconds > 0 ? static_cast<float>(position / _loopSeconds) : 1);
}

void TweenState::Apply(float progress) {
    if (!settings.apply || !IsAlive()) return;
    if (!settings.curve.IsEmpty()) return settings.apply(settings.curve.Evaluate(progress));
    // Not every equation ends on exactly 0 and 1.
    settings.apply(progress > 0 && progress < 1 ? settings.ease(progress) : progress);
}

void TweenState::Rewind() {
    _elapsed = 0;
    _loop = 0;
    _complete = false;
    // A timeline that has not started has nothing to undo, and its start value may not have been
    // read yet.
    if (!std::exchange(_started, false)) return;
    RewindMembers();
    Apply(0);
}

void TweenState::RewindMembers() {
    _position = 0;
    // Last to first, so that where members share a property the earliest start value is the one
    // that stays.
    for (auto member = _members.rbegin(); member != _members.rend(); ++member) member->state->Rewind();
}

}  // namespace Engine
