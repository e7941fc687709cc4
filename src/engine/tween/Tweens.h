#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Object;

enum class Snapping { None, WholeUnits };

/// Makes tweens. Each leads from the value that its target has when it begins, after its delay, to the one given.
namespace Tweens {

Tween Scale(Object& target, Vec2 scale, float seconds);
Tween Scale(Object& target, float scale, float seconds);
Tween LocalMove(Object& target, Vec2 position, float seconds, Snapping snapping = Snapping::None);
Tween LocalMoveX(Object& target, float x, float seconds);
Tween LocalMoveY(Object& target, float y, float seconds);

Tween Fade(CanvasGroup& target, float alpha, float seconds);
Tween Fade(Graphic& target, float alpha, float seconds);

/// Calls `apply` with each value on the way, for as long as `owner` lives.
Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply);

/// Only takes time.
Tween Wait(const Tracked& owner, float seconds);

/// An empty sequence, to append to. A member whose own target has died is passed over.
Tween Sequence(const Tracked& owner);

}  // namespace Tweens

}  // namespace Engine
