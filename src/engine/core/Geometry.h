#pragma once

#include <cmath>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace Engine {

using Vec2 = glm::vec2;

/// Straight (not premultiplied) colour with channels from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle. `position` is the corner that `size` is measured from: the lower left one for a positive size.
struct Rect {
    Vec2 position{0, 0};
    Vec2 size{0, 0};

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min, max - min}; }

    Vec2 Min() const { return position; }
    Vec2 Max() const { return position + size; }
    Vec2 Center() const { return position + size * 0.5F; }
    bool Contains(Vec2 point) const {
        const Vec2 max = Max();
        return point.x >= position.x && point.x < max.x && point.y >= position.y && point.y < max.y;
    }
    bool Overlaps(const Rect& other) const {
        return position.x < other.position.x + other.size.x && other.position.x < position.x + size.x &&
               position.y < other.position.y + other.size.y && other.position.y < position.y + size.y;
    }
    /// The part that both share; it has no area when they do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vec2 min = glm::max(Min(), other.Min());
        return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
    }
    /// The smallest rectangle that holds both.
    Rect Union(const Rect& other) const {
        return FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    bool operator==(const Rect&) const = default;
};

/// A mapping of the plane: where the two axes and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine Compose(Vec2 translation, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 Point(Vec2 p) const {
        return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
    }
    /// The upright rectangle around the mapped corners of `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 extent = glm::abs(xAxis * rect.size.x) + glm::abs(yAxis * rect.size.y);
        return {Point(rect.Center()) - extent * 0.5F, extent};
    }
    float Determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
    bool IsInvertible() const { return std::isnormal(Determinant()); }
    /// A mapping that flattens the plane has no inverse; it answers one that sends every point to (0, 0).
    Affine Inverse() const;
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
};

constexpr float Clamp01(float value) {
    return value > 1 ? 1 : (value > 0 ? value : 0);
}

/// The blends do not clamp `t`, so that an ease may overshoot.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}
constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace Engine
