#pragma once

#include <functional>

#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

/// Motion as routines, which advance by frame time and end exactly on their target. One whose object disappears ends
/// there, without its callback.
namespace Velmora::AutoMove {

using Moved = Engine::Handle<Engine::Object>;
using Engine::Routine;
using Engine::Vec2;

/// An easing function, given as such or by its type.
struct Easing {
    Easing(Engine::Easer easer = Engine::Ease::Linear) : ease(easer) {}
    Easing(Engine::EaseType type) : ease(Engine::Ease::FromType(type)) {}

    Engine::Easer ease;
};

/// A straight move to a point in world space. The curves run from 0 to 1 over its duration.
struct Line {
    Vec2 target{0, 0};
    float duration = 0;
    float delay = 0;
    /// Multiplies the scale that the object has at the start.
    Engine::AnimationCurve scaleCurve = Engine::AnimationCurve::Constant(1);
    std::function<void()> moveFinished;
};

struct Scatter : Line {
    Easing easing;
};

struct Flight : Line {
    Engine::AnimationCurve speedCurve = Engine::AnimationCurve::Linear(0, 1);
    /// For an object with a `CanvasGroup`.
    Engine::AnimationCurve alphaCurve = Engine::AnimationCurve::Constant(1);
    float targetWidth = 0;
    /// Runs once, when the object first comes within `targetWidth` of the target.
    std::function<void()> onColliderEnter;
};

Routine LineToWorld(Moved object, Scatter scatter);
Routine LineToWorld(Moved object, Flight flight);
/// The way of a loot sprite: the one, then the other.
Routine ExplosionLineToWorld(Moved object, Scatter scatter, Flight flight);

// Rotations are in degrees and take the shorter way round. Curves are quadratic Béziers.
Routine MoveTo(Moved object, Vec2 target, float duration, Easing easing = {});
Routine MoveToWorld(Moved object, Vec2 target, float duration, Easing easing = {});
Routine ScaleTo(Moved object, Vec2 target, float duration, Easing easing = {});
Routine RotateTo(Moved object, float target, float duration, Easing easing = {});
Routine CurveTo(Moved object, Vec2 control, Vec2 target, float duration, Easing easing = {});
Routine CurveToWorld(Moved object, Vec2 control, Vec2 target, float duration, Easing easing = {});

// These jump to `start`, and come back to where the object was.
Routine MoveFrom(Moved object, Vec2 start, float duration, Easing easing = {});
Routine MoveFromWorld(Moved object, Vec2 start, float duration, Easing easing = {});
Routine ScaleFrom(Moved object, Vec2 start, float duration, Easing easing = {});
Routine RotateFrom(Moved object, float start, float duration, Easing easing = {});
Routine CurveFrom(Moved object, Vec2 control, Vec2 start, float duration, Easing easing = {});
Routine CurveFromWorld(Moved object, Vec2 control, Vec2 start, float duration, Easing easing = {});

Routine Shake(Moved object, Vec2 amount, float duration);
Routine Shake(Moved object, float amount, float duration);
Routine Wait(float duration);
Routine WaitUntil(std::function<bool()> predicate);

/// Swings between the two, there and back in `duration` seconds of frame time. An angle is a float too.
float Wave(float duration, float from, float to, float offsetPercent = 0);
Vec2 Wave(float duration, Vec2 from, Vec2 to, float offsetPercent = 0);
/// Runs evenly from the one to the other in `duration` seconds, and starts over.
float Loop(float duration, float from, float to, float offsetPercent = 0);
Vec2 Loop(float duration, Vec2 from, Vec2 to, float offsetPercent = 0);

}  // namespace Velmora::AutoMove
