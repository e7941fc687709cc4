#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine {

/// A graphic that draws nothing and that the pointer hits: the base of buttons, or a shield for what lies beneath.
class HitArea : public Graphic {
public:
    HitArea() { SetRaycastTarget(true); }

    /// None, so that it is no part of the picture.
    std::optional<Rect> Extent(const Rect& /*rect*/) const override { return Rect{}; }
    void Draw(Painter& /*painter*/) override {}
};

}  // namespace Engine
