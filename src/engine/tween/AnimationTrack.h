#pragma once

#include <span>

#include "engine/scene/Object.h"
#include "engine/tween/AnimationCurve.h"

namespace Engine {

/// Drives one number of one object along a curve over seconds.
struct AnimationTrack {
    /// `X` and `Y` are the anchored position. `Alpha` is that of the object's canvas group, or else of its graphic.
    enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha };

    void Describe(Fields& fields);

    /// Notes the present value, for `Restore`.
    void Remember();
    void Show(float seconds) const;
    void Restore() const;

    Handle<Object> target;
    Property property = Property::Scale;
    AnimationCurve curve;
    Vec2 remembered{0, 0};  ///< Two numbers, because a scale need not be uniform.
};

std::span<const EnumName> EnumNames(AnimationTrack::Property);

}  // namespace Engine
