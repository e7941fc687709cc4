/*
 * Clears the pointer flag of the canvas state while disabled, and otherwise leaves the flag as it
 * found it.
 */
#include "engine/canvas/input/GraphicRaycaster.h"

#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

const Registered<GraphicRaycaster> registered;

}  // namespace

void GraphicRaycaster::Affect(CanvasState& state) const {
    if (!Enabled()) state.takesPointer = false;
}

}  // namespace Engine
