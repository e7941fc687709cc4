#pragma once

#include "engine/canvas/drawing/CanvasWalk.h"
#include "engine/canvas/drawing/DrawList.h"
#include "engine/core/Singleton.h"

namespace Engine {

/// Draws the world's graphics.
class CanvasRenderer : public Singleton<CanvasRenderer> {
public:
    /// Draws with the `Platform::Renderer` service, between its `BeginFrame` and `Present`.
    void Draw();

private:
    CanvasWalk _walk;
    DrawList _list;
};

}  // namespace Engine
