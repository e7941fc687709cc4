#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Graphic;

/// What an object hands down to its graphics and to its children.
struct CanvasState {
    Affine toWindow;            ///< From the object's own space to window pixels.
    Rect rect;                  ///< The object's rectangle in its own space.
    Rect clip;                  ///< In window pixels.
    std::int64_t sortRank = 0;  ///< See `Sorting::Rank`.
    float alpha = 1;
    bool takesPointer = true;
    bool shown = true;
};

/// A component that takes part in drawing or hit-testing.
class CanvasElement : public Component {
public:
    CanvasElement* AsCanvasElement() final { return this; }
    virtual Graphic* AsGraphic() { return nullptr; }

    /// Changes how this object and all below it are shown. It is called whether or not the component is enabled.
    virtual void Affect(CanvasState& /*state*/) const {}
};

}  // namespace Engine
