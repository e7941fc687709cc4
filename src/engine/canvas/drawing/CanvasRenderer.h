#pragma once

#include "engine/canvas/drawing/CanvasWalk.h"
#include "engine/canvas/drawing/DrawList.h"
#include "engine/canvas/drawing/Repainter.h"
#include "engine/core/Singleton.h"

namespace Engine {

/// Draws the world's graphics with the `Platform::Renderer` service.
class CanvasRenderer : public Singleton<CanvasRenderer> {
public:
    /// Begins the renderer's frame; the application presents it.
    void Draw();

private:
    CanvasWalk _walk;
    DrawList _list;
    Repainter _repainter;
};

}  // namespace Engine
