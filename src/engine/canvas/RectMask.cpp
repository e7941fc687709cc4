/*
 * Narrows the inherited clip to the object's window bounds; by intersecting, nested masks can only
 * shrink it.
 */
#include "engine/canvas/RectMask.h"

#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

const Registered<RectMask> registered;

}  // namespace

void RectMask::Affect(CanvasState& state) const {
    if (Enabled()) state.clip = state.clip.Intersection(state.toWindow.Bounds(state.rect));
}

}  // namespace Engine
