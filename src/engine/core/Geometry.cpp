/*
 * Builds a mapping from a move, a turn and a scale, and undoes one.
 */
#include "engine/core/Geometry.h"

#include <cmath>
#include <numbers>

namespace Engine {

Affine Affine::Compose(Vec2 translation, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, translation};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    // A turn of 90 degrees with scale (2, 3) gives the axes (0, 2) and (-3, 0), up to rounding.
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, translation};
}

Affine Affine::Inverse() const {
    if (!IsInvertible()) return {{0, 0}, {0, 0}, {0, 0}};
    const float determinant = Determinant();
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {0, 0}};
    // Needs the inverse axes already set, and makes the old origin map to (0, 0).
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace Engine
