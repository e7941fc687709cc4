#pragma once

#include "engine/canvas/drawing/CanvasWalk.h"
#include "engine/canvas/drawing/Damage.h"
#include "engine/canvas/drawing/DrawList.h"
#include "engine/core/Singleton.h"

namespace Engine {

/// Draws the world's graphics with the `Platform::Renderer` service: where the renderer kept the last picture, only
/// the parts that changed, in no more draw calls than the whole would take.
class CanvasRenderer : public Singleton<CanvasRenderer> {
public:
    /// Begins the renderer's frame; the application presents it.
    void Draw();

private:
    void Repaint(Platform::Renderer& renderer, bool startsBlack);
    void Clear(Platform::Renderer& renderer, std::span<const DrawList::Box> regions);

    CanvasWalk _walk;
    DrawList _list;
    Damage _damage;
    std::vector<Platform::Vertex> _clearVertices;
    std::vector<int> _clearIndices;
};

}  // namespace Engine
