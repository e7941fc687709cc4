/*
 * Moves, scales, turns and shakes objects over time as coroutines. EachFrame is the shared clock:
 * Travel, Turn, Follow and Shake each hand it a lambda that turns the elapsed share of the
 * duration into a new value, and most public functions only choose a property and a direction for
 * them. Those lambdas refer to locals of the coroutine that awaits the frames, so it has to
 * outlive them. The object may vanish during a wait, so its handle is tested again before it is
 * used.
 */
#include "ui/effects/AutoMove.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Time.h"
#include "platform/Random.h"
#include "platform/Service.h"

namespace Velmora::AutoMove {
namespace {

using Engine::Lerp;
using Engine::RectTransform;

/// Takes the share of the duration that has passed.
using Step = std::function<void(float progress)>;

/// Where or how large an object is.
struct Property {
    Vec2 (RectTransform::*get)() const;
    void (RectTransform::*set)(Vec2);

    Vec2 Of(const Moved& object) const { return (object->Transform().*get)(); }
    void Set(const Moved& object, Vec2 value) const { (object->Transform().*set)(value); }
};

constexpr Property LocalPosition{&RectTransform::LocalPosition, &RectTransform::SetLocalPosition};
constexpr Property WorldPosition{&RectTransform::WorldPosition, &RectTransform::SetWorldPosition};
constexpr Property LocalScale{&RectTransform::LocalScale, &RectTransform::SetLocalScale};

/// Whether the given point is where the move ends, or where it starts.
enum class Way { To, From };

// Elapsed time is capped at the duration, so the last step gets exactly 1: over 0.1 seconds,
// frames of 0.04 give 0.4, 0.8 and 1. A duration of 0 takes no step, so nothing is divided by it.
Routine EachFrame(Moved object, float duration, Step step) {
    float elapsed = 0;
    while (object && elapsed < duration) {
        elapsed = std::min(elapsed + Engine::Time::Delta(), duration);
        step(elapsed / duration);
        // This also waits after the last step, so callers must test their object again when they
        // resume.
        co_await Engine::NextFrame();
    }
}

/// Without a control point the path is straight.
Routine Travel(Moved object, Property property, Way way, Vec2 point, std::optional<Vec2> control, float duration,
               Easing easing) {
    if (!object) co_return;
    Vec2 start = property.Of(object);
    Vec2 end = point;
    // After the swap the object's current value is the end, and the given point the start.
    if (way == Way::From) std::swap(start, end);

    Routine frames = EachFrame(object, duration, [&](float progress) {
        const float eased = easing.ease(progress);
        // A quadratic Bézier as nested blends: from (0, 0) over control (10, 20) to (20, 0), at
        // 0.5 the inner two give (5, 10) and (15, 10), and the outer one (10, 10).
        const Vec2 from = control ? Lerp(start, *control, eased) : start;
        const Vec2 to = control ? Lerp(*control, end, eased) : end;
        property.Set(object, Lerp(from, to, eased));
    });
    co_await frames;
    // Lands on the end whatever the easing returned last, and also when the duration was 0.
    if (object) property.Set(object, end);
}

Routine Turn(Moved object, Way way, float angle, float duration, Easing easing) {
    if (!object) co_return;
    float start = object->Transform().LocalRotation();
    float end = angle;
    if (way == Way::From) std::swap(start, end);
    // The remainder lies between -180 and 180: from 350 to 10 degrees, the difference of -340
    // becomes a turn of 20.
    const float turn = std::remainder(end - start, 360.0F);

    Routine frames = EachFrame(object, duration, [&](float progress) {
        // The clamp keeps an easing that overshoots from turning past either end.
        object->Transform().SetLocalRotation(start + turn * Engine::Clamp01(easing.ease(progress)));
    });
    co_await frames;
    if (object) object->Transform().SetLocalRotation(end);
}

/// `wayCovered` turns the share of the time into the share of the way; `afterStep` runs after each move.
Routine Follow(Moved object, Line line, std::function<float(float)> wayCovered, Step afterStep) {
    if (!object) co_return;
    // The position is read before the delay and the scale after it, so a move made during the
    // delay is overwritten by the first step, while a change of scale is kept.
    const Vec2 start = WorldPosition.Of(object);
    if (line.delay > 0) co_await Engine::Seconds(line.delay);
    if (!object) co_return;
    const Vec2 baseScale = LocalScale.Of(object);

    Routine frames = EachFrame(object, line.duration, [&](float progress) {
        WorldPosition.Set(object, Lerp(start, line.target, wayCovered(progress)));
        LocalScale.Set(object, baseScale * line.scaleCurve.Evaluate(progress));
        if (afterStep) afterStep(progress);
    });
    co_await frames;
    if (!object) co_return;
    WorldPosition.Set(object, line.target);
    if (line.moveFinished) line.moveFinished();
}

/// How far frame time is into its current cycle, from 0 to 1.
float Phase(float duration, float offsetPercent) {
    // The offset is a share of a cycle: at time 5, with duration 2 and offset 0.25, this is 2.75
    // cycles and a phase of 0.75. Subtracting the floor keeps negative offsets in range too.
    const double cycles = Engine::Time::Now() / duration + offsetPercent;
    return static_cast<float>(cycles - std::floor(cycles));
}

}  // namespace

Routine LineToWorld(Moved object, Scatter scatter) {
    return Follow(std::move(object), scatter, scatter.easing.ease, {});
}

// A coroutine rather than a plain forward, because the lambdas refer to `flight`, which must live
// in this frame until the move ends.
Routine LineToWorld(Moved object, Flight flight) {
    const auto wayCovered = [&](float progress) { return flight.speedCurve.Evaluate(progress); };
    Routine move = Follow(object, flight, wayCovered, [&](float progress) {
        auto* group = object->GetComponent<Engine::CanvasGroup>();
        if (group) group->SetAlpha(flight.alphaCurve.Evaluate(progress));
        const bool isTouching = glm::distance(WorldPosition.Of(object), flight.target) <= flight.targetWidth;
        // The exchange empties the callback before calling it, so later frames within the width
        // skip it.
        if (isTouching && flight.onColliderEnter) std::exchange(flight.onColliderEnter, nullptr)();
    });
    co_await move;
}

Routine ExplosionLineToWorld(Moved object, Scatter scatter, Flight flight) {
    Routine scattering = LineToWorld(object, std::move(scatter));
    co_await scattering;
    // Created only after the scatter has ended, so the flight starts where that left the object.
    // Its scale curve multiplies the scale left behind: after a scatter curve ending at 0.5 it
    // works on half the size.
    Routine flying = LineToWorld(object, std::move(flight));
    co_await flying;
}

Routine MoveTo(Moved object, Vec2 target, float duration, Easing easing) {
    return Travel(std::move(object), LocalPosition, Way::To, target, std::nullopt, duration, easing);
}

Routine MoveToWorld(Moved object, Vec2 target, float duration, Easing easing) {
    return Travel(std::move(object), WorldPosition, Way::To, target, std::nullopt, duration, easing);
}

Routine ScaleTo(Moved object, Vec2 target, float duration, Easing easing) {
    return Travel(std::move(object), LocalScale, Way::To, target, std::nullopt, duration, easing);
}

Routine RotateTo(Moved object, float target, float duration, Easing easing) {
    return Turn(std::move(object), Way::To, target, duration, easing);
}

// Travel takes the end point before the control point, the reverse of the order here, and swapping
// them would still compile.
Routine CurveTo(Moved object, Vec2 control, Vec2 target, float duration, Easing easing) {
    return Travel(std::move(object), LocalPosition, Way::To, target, control, duration, easing);
}

Routine CurveToWorld(Moved object, Vec2 control, Vec2 target, float duration, Easing easing) {
    return Travel(std::move(object), WorldPosition, Way::To, target, control, duration, easing);
}

Routine MoveFrom(Moved object, Vec2 start, float duration, Easing easing) {
    return Travel(std::move(object), LocalPosition, Way::From, start, std::nullopt, duration, easing);
}

Routine MoveFromWorld(Moved object, Vec2 start, float duration, Easing easing) {
    return Travel(std::move(object), WorldPosition, Way::From, start, std::nullopt, duration, easing);
}

Routine ScaleFrom(Moved object, Vec2 start, float duration, Easing easing) {
    return Travel(std::move(object), LocalScale, Way::From, start, std::nullopt, duration, easing);
}

Routine RotateFrom(Moved object, float start, float duration, Easing easing) {
    return Turn(std::move(object), Way::From, start, duration, easing);
}

Routine CurveFrom(Moved object, Vec2 control, Vec2 start, float duration, Easing easing) {
    return Travel(std::move(object), LocalPosition, Way::From, start, control, duration, easing);
}

Routine CurveFromWorld(Moved object, Vec2 control, Vec2 start, float duration, Easing easing) {
    return Travel(std::move(object), WorldPosition, Way::From, start, control, duration, easing);
}

Routine Shake(Moved object, Vec2 amount, float duration) {
    if (!object) co_return;
    const Vec2 start = LocalPosition.Of(object);
    Platform::Random random(Platform::Use<Platform::Random>().Next());

    Routine frames = EachFrame(object, duration, [&](float) {
        const Vec2 offset{random.Range(-amount.x, amount.x), random.Range(-amount.y, amount.y)};
        // Each offset is added to the fixed start, so the offsets do not add up over the frames.
        LocalPosition.Set(object, start + offset);
    });
    co_await frames;
    if (object) LocalPosition.Set(object, start);
}

Routine Shake(Moved object, float amount, float duration) {
    return Shake(std::move(object), Vec2(amount, amount), duration);
}

Routine Wait(float duration) {
    if (duration > 0) co_await Engine::Seconds(duration);
}

// The predicate is tested before the first wait, so one that already holds costs no frame.
Routine WaitUntil(std::function<bool()> predicate) {
    while (!predicate()) co_await Engine::NextFrame();
}

float Wave(float duration, float from, float to, float offsetPercent) {
    // The sine is mapped from -1..1 to 0..1, so a cycle begins halfway: between 10 and 20 it gives
    // 15 at phase 0, 20 at 0.25 and 10 at 0.75.
    const float swing = std::sin(2 * std::numbers::pi_v<float> * Phase(duration, offsetPercent));
    return Lerp(from, to, (1 + swing) / 2);
}

Vec2 Wave(float duration, Vec2 from, Vec2 to, float offsetPercent) {
    return Lerp(from, to, Wave(duration, 0.0F, 1.0F, offsetPercent));
}

float Loop(float duration, float from, float to, float offsetPercent) {
    return Lerp(from, to, Phase(duration, offsetPercent));
}

Vec2 Loop(float duration, Vec2 from, Vec2 to, float offsetPercent) {
    return Lerp(from, to, Phase(duration, offsetPercent));
}

}  // namespace Velmora::AutoMove
