#include "engine/core/Geometry.h"

#include <cmath>
#include <numbers>

#include <glm/common.hpp>

namespace Engine {
namespace {

float Determinant(const Affine& mapping) {
    return mapping.xAxis.x * mapping.yAxis.y - mapping.yAxis.x * mapping.xAxis.y;
}

}  // namespace

bool Rect::Contains(Vec2 point) const {
    const Vec2 max = Max();
    return point.x >= position.x && point.x < max.x && point.y >= position.y && point.y < max.y;
}

bool Rect::Overlaps(const Rect& other) const {
    return position.x < other.position.x + other.size.x && other.position.x < position.x + size.x &&
           position.y < other.position.y + other.size.y && other.position.y < position.y + size.y;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

Rect Rect::Union(const Rect& other) const {
    return FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Affine Affine::Compose(Vec2 translation, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, translation};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, translation};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = glm::abs(xAxis * rect.size.x) + glm::abs(yAxis * rect.size.y);
    return {Point(rect.Center()) - size * 0.5F, size};
}

bool Affine::IsInvertible() const {
    return std::isnormal(Determinant(*this));
}

Affine Affine::Inverse() const {
    if (!IsInvertible()) return {{0, 0}, {0, 0}, {0, 0}};
    const float determinant = Determinant(*this);
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {0, 0}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace Engine
