#pragma once

#include <span>
#include <vector>

#include "engine/canvas/drawing/Damage.h"
#include "engine/canvas/drawing/DrawList.h"

namespace Engine {

/// Draws one list after another on a renderer: where the renderer kept the last picture, only the parts that changed,
/// in no more draw calls than the whole would take.
class Repainter {
public:
    Repainter();

    /// Begins the renderer's frame; the caller presents it.
    void Draw(DrawList& list, Platform::Renderer& renderer);

private:
    void Repaint(DrawList& list, Platform::Renderer& renderer, bool startsBlack);
    void Clear(Platform::Renderer& renderer, std::span<const DrawList::Box> regions);

    Damage _damage;
    DrawList::Calls _calls;
    std::vector<Platform::Vertex> _clearVertices;
    std::vector<int> _clearIndices;
};

}  // namespace Engine
