/*
 * Reads a canvas's sorting and applies it to the state handed down. It only ever clears `shown`,
 * so an enabled canvas cannot bring back what was hidden above.
 */
#include "engine/canvas/Canvas.h"

#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

const Registered<Canvas> registered;

}  // namespace

void Canvas::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional("overrideSorting", _overrideSorting);
    fields.Optional("sortingLayer", _sorting.layer);
    fields.Optional("sortingOrder", _sorting.order);
}

void Canvas::Affect(CanvasState& state) const {
    if (!Enabled()) state.shown = false;
    if (_overrideSorting) state.sortRank = _sorting.Rank();
}

}  // namespace Engine
