#pragma once

#include "engine/fields/Fields.h"

namespace Engine {

/// A point of a rectangle, as shares of its size from the lower left corner. Written "x y", or as a name such as
/// "top-left".
struct Spot {
    Vec2 share{0.5F, 0.5F};
};

/// Distances from the four edges of a rectangle. Written "left top right bottom", or as one number for all.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// What is left of `rect`, with y up.
    Rect Shrink(const Rect& rect) const {
        return Rect::FromCorners(rect.Min() + Vec2(left, bottom), rect.Max() - Vec2(right, top));
    }
    /// What both sides take together, across and up.
    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Insets&) const = default;
};

template <>
struct Codec<Spot> {
    static void Transfer(Fields& fields, Spot& spot);
};

template <>
struct Codec<Insets> {
    static void Transfer(Fields& fields, Insets& insets);
};

}  // namespace Engine
