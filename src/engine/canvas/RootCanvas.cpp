/*
 * Sizes its object to the stage in design pixels and scales it so that 192 of them make one world
 * unit.
 */
#include "engine/canvas/RootCanvas.h"

#include "engine/canvas/Screen.h"
#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

const Registered<RootCanvas> registered;

}  // namespace

void RootCanvas::Fit() {
    Transform().SetSizeDelta(Screen::Size());
    Transform().SetLocalScale(1 / Screen::DesignPixelsPerUnit);
}

}  // namespace Engine
