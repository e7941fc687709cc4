/*
 * Hides an object and all below it while its grown rectangle misses the stage. Otherwise it leaves
 * `shown` alone, so whatever was hidden above stays hidden.
 */
#include "engine/canvas/Reach.h"

#include "engine/canvas/Screen.h"
#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

const Registered<Reach> registered;

}  // namespace

void Reach::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("margin", _margin);
}

void Reach::Affect(CanvasState& state) const {
    if (Enabled() && !state.toWindow.Bounds(Around(state.rect)).Overlaps(Screen::StageInWindow())) state.shown = false;
}

Rect Reach::Around(const Rect& rect) const {
    // Margins of 5 left and 2 at the top turn (0, 0)–(10, 10) into (-5, 0)–(10, 12).
    return Rect::FromCorners(rect.Min() - Vec2(_margin.left, _margin.bottom),
                             rect.Max() + Vec2(_margin.right, _margin.top));
}

}  // namespace Engine
