/*
 * Builds tweens for scale, position, alpha and free values by filling in the settings of a
 * launched TweenState. Property does the common part: it pairs a function that reads the start
 * value with one that writes the values on the way. Neither runs here; the timeline calls them
 * once it begins. Waits and sequences set neither.
 */
#include "engine/tween/Tweens.h"

#include <glm/common.hpp>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/tween/TweenState.h"

namespace Engine::Tweens {
namespace {

/// The two functions are called only while `target` lives.
template <class Value, class Read, class Write>
Tween Property(const Tracked& target, Value to, float seconds, Read read, Write write) {
    // Shared by the two functions below: readStart fills it and apply reads it, long after this
    // call has returned.
    const auto from = std::make_shared<Value>();
    const std::shared_ptr<TweenState> state = TweenState::Launch(target, seconds);
    state->settings.readStart = [from, read] { *from = read(); };
    // At t == 1 `to` is written exactly as given, free of rounding in Lerp.
    state->settings.apply = [from, to, write](float t) { write(t == 1 ? to : Lerp(*from, to, t)); };
    return Tween(state);
}

Tween LocalMoveAlong(int axis, Object& target, float to, float seconds) {
    RectTransform& transform = target.Transform();
    const auto read = [&transform, axis] { return transform.LocalPosition()[axis]; };
    return Property(target, to, seconds, read, [&transform, axis](float value) {
        // Read anew for each write, so that the other axis keeps what a tween running beside this
        // one has written there.
        Vec2 position = transform.LocalPosition();
        position[axis] = value;
        transform.SetLocalPosition(position);
    });
}

template <class Target>
Tween FadeAny(Target& target, float alpha, float seconds) {
    const auto read = [&target] { return target.Alpha(); };
    return Property(target, alpha, seconds, read, [&target](float value) { target.SetAlpha(value); });
}

}  // namespace

Tween Scale(Object& target, Vec2 scale, float seconds) {
    RectTransform& transform = target.Transform();
    const auto read = [&transform] { return transform.LocalScale(); };
    return Property(target, scale, seconds, read, [&transform](Vec2 value) { transform.SetLocalScale(value); });
}

Tween Scale(Object& target, float scale, float seconds) {
    return Scale(target, Vec2(scale), seconds);
}

Tween LocalMove(Object& target, Vec2 position, float seconds, Snapping snapping) {
    RectTransform& transform = target.Transform();
    const auto read = [&transform] { return transform.LocalPosition(); };
    return Property(target, position, seconds, read, [&transform, snapping](Vec2 value) {
        // Only the written value is rounded, so slow moves still progress between frames; a target
        // of 10.4 ends on 10.
        transform.SetLocalPosition(snapping == Snapping::WholeUnits ? glm::round(value) : value);
    });
}

Tween LocalMoveX(Object& target, float x, float seconds) {
    return LocalMoveAlong(0, target, x, seconds);
}

Tween LocalMoveY(Object& target, float y, float seconds) {
    return LocalMoveAlong(1, target, y, seconds);
}

Tween Fade(CanvasGroup& target, float alpha, float seconds) {
    return FadeAny(target, alpha, seconds);
}

Tween Fade(Graphic& target, float alpha, float seconds) {
    return FadeAny(target, alpha, seconds);
}

Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    // The caller fixes the start, so nothing is sampled when the tween begins.
    const auto read = [from] { return from; };
    return Property(owner, to, seconds, read, std::move(apply));
}

Tween Wait(const Tracked& owner, float seconds) {
    return Tween(TweenState::Launch(owner, seconds));
}

Tween Sequence(const Tracked& owner) {
    // Starts without length, and TweenState::Add extends it. Unless delayed, it begins on the next
    // `World::OnAnimate`, so its members must be in by then.
    return Wait(owner, 0);
}

}  // namespace Engine::Tweens
