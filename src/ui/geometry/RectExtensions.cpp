/*
 * Computes new rectangles from old ones without changing its inputs. The public functions for one
 * axis or both pass an axis index or a growth vector to Grow, Slice and Split, which hold the
 * arithmetic.
 */
#include "ui/geometry/RectExtensions.h"

#include <numeric>

#include "engine/canvas/Screen.h"

namespace Velmora::RectExtensions {
namespace {

using Engine::Rect;
using Engine::Vec2;

constexpr int X = 0;
constexpr int Y = 1;

// Moving the position back by half the growth keeps the centre: position 10 and size 20, grown by
// 4, become 8 and 24.
Rect Grow(const Rect& rect, Vec2 growth) {
    return {rect.position - growth / 2.0F, rect.size + growth};
}

// Cutting 30 off a rectangle at 10 with size 100 gives 10 with size 30, and 40 with size 70. The
// length is not clamped, so one beyond the size leaves the second part negative.
RectPair Slice(const Rect& rect, int axis, float length) {
    RectPair parts{rect, rect};
    parts.first.size[axis] = length;
    parts.second.position[axis] += length;
    parts.second.size[axis] -= length;
    return parts;
}

std::vector<Rect> Split(const Rect& rect, int axis, int pieces) {
    std::vector<Rect> parts;
    for (int i = 0; i < pieces; ++i) {
        Rect& part = parts.emplace_back(rect);
        // The size is divided first, as the position steps by it: 90 in 3 pieces gives offsets 0,
        // 30 and 60.
        part.size[axis] /= static_cast<float>(pieces);
        part.position[axis] += part.size[axis] * static_cast<float>(i);
    }
    return parts;
}

}  // namespace

Rect Offset(const Rect& rect, Vec2 offset) {
    return {rect.position + offset, rect.size};
}

Rect Expand(const Rect& rect, float border) {
    return Grow(rect, {border, border});
}

Rect ExpandHorizontal(const Rect& rect, float border) {
    return Grow(rect, {border, 0});
}

Rect ExpandVertical(const Rect& rect, float border) {
    return Grow(rect, {0, border});
}

std::vector<Rect> SplitX(const Rect& rect, int pieces) {
    return Split(rect, X, pieces);
}

std::vector<Rect> SplitY(const Rect& rect, int pieces) {
    return Split(rect, Y, pieces);
}

RectPair SliceX(const Rect& rect, float width) {
    return Slice(rect, X, width);
}

RectPair SliceY(const Rect& rect, float height) {
    return Slice(rect, Y, height);
}

RectPair SliceProportionX(const Rect& rect, float widthProportion) {
    return SliceX(rect, rect.size.x * widthProportion);
}

RectPair SliceProportionY(const Rect& rect, float heightProportion) {
    return SliceY(rect, rect.size.y * heightProportion);
}

Rect ToScreenSpace(const Rect& rect) {
    return Offset(rect, Engine::Screen::StageInWindow().position);
}

Vec2 NormalizeWithin(Vec2 point, const Rect& rect, bool clamp) {
    // Without the clamp a point outside goes beyond 0..1: 35 in a rectangle at 10 with size 20
    // gives 1.25. Neither size may be 0.
    const Vec2 shares = (point - rect.position) / rect.size;
    return clamp ? Vec2(Engine::Clamp01(shares.x), Engine::Clamp01(shares.y)) : shares;
}

float GetAspectRatio(const Rect& rect) {
    return rect.size.x / rect.size.y;
}

Rect Combine(const Rect& rect, const Rect& other) {
    return rect.Union(other);
}

Rect GetEncompassingRect(std::span<const Rect> rects) {
    // The sum starts from the first rectangle rather than a zero one, which would bring in the
    // origin.
    return rects.empty() ? Rect() : std::accumulate(rects.begin(), rects.end(), rects.front(), Combine);
}

bool Contains(const Rect& rect, const Rect& other) {
    return other.Min().x > rect.Min().x && other.Min().y > rect.Min().y && other.Max().x < rect.Max().x &&
           other.Max().y < rect.Max().y;
}

}  // namespace Velmora::RectExtensions
