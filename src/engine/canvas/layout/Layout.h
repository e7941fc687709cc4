#pragma once

#include <optional>

#include "engine/scene/Object.h"

namespace Engine {

/// The member of a pair that belongs to an axis.
inline float Along(Axis axis, Vec2 pair) {
    return axis == Axis::Horizontal ? pair.x : pair.y;
}

/// A component that knows how large its object would like to be. It calls `Layout::MarkDirty` when the answer changes
/// for another reason than the object's size.
class ILayoutSource {
public:
    /// The height may depend on the object's present width.
    virtual std::optional<float> PreferredSize(Axis axis) = 0;

protected:
    ~ILayoutSource() = default;
};

/// Layout groups and fitters do their work at the end of a frame in which something that they depend on has changed.
namespace Layout {

/// What the object's `LayoutElement` says, or else the most that its enabled sources ask for, or else its present size.
float PreferredSize(const Object& object, Axis axis);
/// Tells the groups and fitters on the object and on its parent that its wishes have changed.
void MarkDirty(const Object& object);
/// Does now what would be done at the end of the frame.
void Settle();

}  // namespace Layout

}  // namespace Engine
