/*
 * Redraws as little as the renderer allows: nothing, the damaged regions or the whole picture.
 * Draw begins the frame and has the damage compared with the new list, Repaint picks the case, and
 * Clear blackens what is about to be drawn over.
 */
#include "engine/canvas/drawing/Repainter.h"

#include <array>

namespace Engine {

Repainter::Repainter() {
    constexpr size_t Corners = 4;
    constexpr size_t Indices = 6;
    _clearVertices.reserve(Corners * Damage::MostRegions);
    _clearIndices.reserve(Indices * Damage::MostRegions);
}

void Repainter::Draw(DrawList& list, Platform::Renderer& renderer) {
    list.EndRun();
    const bool kept = renderer.BeginFrame();
    _damage.Compare(list, renderer.Size(), kept);
    try {
        Repaint(list, renderer, !kept);
    } catch (...) {
        // An exception may leave the picture half drawn, so this list must not serve as the base
        // for the next comparison.
        _damage.Forget();
        throw;
    }
}

void Repainter::Repaint(DrawList& list, Platform::Renderer& renderer, bool startsBlack) {
    if (_damage.Nothing()) return;
    if (_damage.Everything()) {
        const glm::vec2 size(renderer.Size());
        // Only a kept picture needs clearing here, because a frame that was not kept starts black.
        if (!startsBlack) Clear(renderer, std::array{DrawList::Box{0, 0, size.x, size.y}});
        return list.Submit(renderer, _calls);
    }
    const DrawList::Repaint parts = _damage.Parts();
    Clear(renderer, parts.regions);
    list.Submit(renderer, _calls, &parts);
}

/// To black, as a new picture starts.
void Repainter::Clear(Platform::Renderer& renderer, std::span<const DrawList::Box> regions) {
    constexpr Platform::Rgba Black{0, 0, 0, 255};
    _clearVertices.clear();
    _clearIndices.clear();
    for (const DrawList::Box& box : regions) {
        const int first = static_cast<int>(_clearVertices.size());
        for (const glm::vec2 corner : {glm::vec2(box.left, box.top), glm::vec2(box.right, box.top),
                                       glm::vec2(box.right, box.bottom), glm::vec2(box.left, box.bottom)}) {
            _clearVertices.push_back({corner, Black});
        }
        // Two triangles share the diagonal from corner 0 to corner 2. For the second box `first`
        // is 4, which gives 4, 5, 6 and 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3}) _clearIndices.push_back(first + corner);
    }
    renderer.Draw(nullptr, _clearVertices, _clearIndices, Platform::Blend::Replace);
}

}  // namespace Engine
