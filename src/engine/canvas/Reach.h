#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/fields/Spacing.h"

namespace Engine {

/// A promise that all that its object and those below it draw or let the pointer hit, effects in flight included, lies
/// within the object's rectangle grown by `margin`. While it is enabled, drawing and hit-testing skip them all where
/// that rectangle, placed in the window, misses the stage, beyond which nothing but a `Surround` draws, masked or not.
class Reach : public CanvasElement {
public:
    void Describe(Fields& fields) override;
    void Affect(CanvasState& state) const override;

    /// What it promises for the object's rectangle `rect`, in the same space.
    Rect Around(const Rect& rect) const;

private:
    Insets _margin;
};

}  // namespace Engine
