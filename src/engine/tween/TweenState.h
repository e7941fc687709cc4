#pragma once

#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// The timeline behind a `Tween`: one changing value, or a sequence of other timelines.
class TweenState {
public:
    struct Settings {
        std::function<void()> readStart;   ///< Called once, ahead of the first `apply`.
        std::function<void(float)> apply;  ///< Takes the eased progress.
        Easer ease = Ease::QuadOut;
        AnimationCurve curve;  ///< Replaces `ease` unless it is empty.
        double delay = 0;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        bool autoKill = true;
        Tween::Callback onStart;
        Tween::Callback onUpdate;
        Tween::Callback onComplete;
    };

    /// A timeline that plays from the next `World::OnAnimate` on.
    static std::shared_ptr<TweenState> Launch(const Tracked& target, float seconds);

    TweenState(const Tracked& target, float seconds);

    bool IsAlive() const { return !_killed && _target; }
    bool IsPlaying() const { return IsAlive() && !_paused && !_complete; }
    bool IsMember() const { return _isMember; }
    const Tracked& Target() const { return *_target; }
    double Position() const { return _position; }

    void Append(std::shared_ptr<TweenState> member);
    void Join(std::shared_ptr<TweenState> member);

    void Advance(double seconds);
    void SetPaused(bool paused) { _paused = paused; }
    void Restart();
    void Kill() { _killed = true; }

    Settings settings;

private:
    struct Member {
        double start;
        std::shared_ptr<TweenState> state;
    };

    /// One step of a whole timeline. A callback that kills or restarts the timeline cuts the step short.
    struct Step {
        const TweenState& root;
        unsigned restarts;

        bool IsCutShort() const { return !root.IsAlive() || root._restarts != restarts; }
        void Call(const Tween::Callback& callback) const;
    };

    void Add(double start, std::shared_ptr<TweenState> member);
    double TotalSeconds() const;
    double PositionIn(double loop, double seconds) const;
    void GoTo(double elapsed, const Step& step);
    void EnterLoop(double loop, const Step& step);
    void Show(double position, const Step& step);
    void Apply(float progress);
    void Rewind();
    void RewindMembers();

    Handle<const Tracked> _target;
    double _loopSeconds;
    std::vector<Member> _members;

    double _elapsed = 0;  ///< With the delay and all loops so far.
    double _loop = 0;
    double _position = 0;
    unsigned _restarts = 0;
    bool _knowsStart = false;
    bool _started = false;
    bool _complete = false;
    bool _paused = false;
    bool _killed = false;
    bool _isMember = false;
};

}  // namespace Engine
