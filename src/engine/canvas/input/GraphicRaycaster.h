#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

/// A switch for hit-testing: while it is disabled, the pointer passes through its object and all below it. Objects
/// without one above them can be hit.
class GraphicRaycaster : public CanvasElement {
public:
    void Affect(CanvasState& state) const override;
};

}  // namespace Engine
