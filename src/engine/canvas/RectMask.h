#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

/// While enabled, limits drawing and hit-testing of its object and all below it to the object's upright bounds.
class RectMask : public CanvasElement {
public:
    void Affect(CanvasState& state) const override;
};

}  // namespace Engine
