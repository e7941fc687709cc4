#pragma once

#include <functional>
#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

namespace Engine {

class AnimationCurve;
class TweenState;

enum class LoopType { Restart, Yoyo };

/// Refers to an animation made by one of the `Tweens` functions. That plays by itself, whether or not a `Tween` refers
/// to it and whether or not its target is active, until it completes, is killed or its target dies. From then on, as
/// on an empty `Tween`, every call does nothing.
///
///     _pulse = Tweens::Scale(icon, 1.08F, 0.75F).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Yoyo);
///
/// A callback may capture the target, and may kill or restart any tween, its own included.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenState>& state) : _state(state) {}

    /// `Ease::QuadOut` unless set. In a sequence each member has its own.
    Tween SetEase(Easer ease) const;
    Tween SetEase(const AnimationCurve& curve) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// With false it outlasts its completion, so that it can be restarted.
    Tween SetAutoKill(bool autoKill) const;

    /// When the delay is over, also after each restart.
    Tween OnStart(Callback callback) const;
    /// After each step.
    Tween OnUpdate(Callback callback) const;
    /// After the last loop; never for a tween that was killed or whose target died.
    Tween OnComplete(Callback callback) const;

    /// For a sequence that has not begun. The member, fully set up, plays after all that the sequence holds so far.
    Tween Append(const Tween& member) const;
    /// The member begins together with the one appended last.
    Tween Join(const Tween& member) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;

    Tween Pause() const;
    void Play() const;
    /// Puts the target back at once to where the first run found it, and plays again.
    void Restart() const;
    /// Leaves the target as it is.
    void Kill() const;

    bool IsAlive() const;
    bool IsPlaying() const;
    /// Seconds into the current loop.
    float Position() const;

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> _state;
};

}  // namespace Engine
