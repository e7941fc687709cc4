#include "engine/canvas/drawing/CanvasRenderer.h"

#include <cstdio>
#include "engine/canvas/Graphic.h"
#include "engine/canvas/drawing/Painter.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

namespace Engine {

void CanvasRenderer::Draw() {
    const std::int64_t frame = Time::FrameCount();
    _list.Clear();
    for (const auto& [graphic, state] : _walk.Visible()) {
        graphic->_drawnInFrame = frame;
        Painter painter(_list, state, graphic->GetMaterial(), graphic->Tint());
        Guarded("Drawing", [&] { graphic->Draw(painter); });
        _list.EndRun();
    }

    Platform::Renderer& renderer = Platform::Use<Platform::Renderer>();
    const bool kept = renderer.BeginFrame();
    _damage.Compare(_list, renderer.Size(), kept);
    try {
        Repaint(renderer, !kept);
    } catch (...) {
        _damage.Forget();
        throw;
    }
}

void CanvasRenderer::Repaint(Platform::Renderer& renderer, bool startsBlack) {
    { static int f=0, ev=0, none=0; static double area=0; static int nreg=0;
      if (_damage.Nothing()) none++; else if (_damage.Everything()) ev++; else { auto p=_damage.Parts(); for (auto& r: p.regions) { area += (r.right-r.left)*(r.bottom-r.top); } nreg += p.regions.size(); }
      if (++f % 120 == 0) { std::fprintf(stderr, "DAMAGE none %d everything %d regions/f %.2f area/f %.3f\n", none, ev, nreg/120.0, area/120/(540.0*960)); none=ev=nreg=0; area=0; } }
    if (_damage.Nothing()) return;
    if (_damage.Everything()) {
        const glm::vec2 size(renderer.Size());
        if (!startsBlack) Clear(renderer, std::array{DrawList::Box{0, 0, size.x, size.y}});
        return _list.Submit(renderer);
    }
    const DrawList::Repaint parts = _damage.Parts();
    Clear(renderer, parts.regions);
    _list.Submit(renderer, &parts);
}

/// To black, as a new picture starts.
void CanvasRenderer::Clear(Platform::Renderer& renderer, std::span<const DrawList::Box> regions) {
    constexpr Platform::Rgba Black{0, 0, 0, 255};
    _clearVertices.clear();
    _clearIndices.clear();
    for (const DrawList::Box& box : regions) {
        const int first = static_cast<int>(_clearVertices.size());
        for (const glm::vec2 corner : {glm::vec2(box.left, box.top), glm::vec2(box.right, box.top),
                                       glm::vec2(box.right, box.bottom), glm::vec2(box.left, box.bottom)}) {
            _clearVertices.push_back({corner, Black});
        }
        for (const int corner : {0, 1, 2, 0, 2, 3}) _clearIndices.push_back(first + corner);
    }
    renderer.Draw(nullptr, _clearVertices, _clearIndices, Platform::Blend::Replace);
}

}  // namespace Engine
