#include "engine/canvas/drawing/CanvasRenderer.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/drawing/Painter.h"
#include "engine/core/Guarded.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Time.h"

namespace Engine {

/// Asks for what drawing a graphic reads first, a few graphics on: the walk left the graphic in memory long since, and
/// a kept graphic takes again runs of the last list that were written a picture ago. The graphic is asked for first, so
/// that the place of its runs, and what it reads through its own fields, are at hand when they are.
void CanvasRenderer::AskAhead(std::span<const PlacedGraphic> visible, size_t drawing) const {
    constexpr size_t GraphicAhead = 6;
    constexpr size_t RunsAhead = 3;
    if (drawing + GraphicAhead < visible.size()) {
        const PlacedGraphic& placed = visible[drawing + GraphicAhead];
        PrefetchBytes(placed.graphic, placed.drawnBytes);
    }
    if (drawing + RunsAhead >= visible.size()) return;
    visible[drawing + RunsAhead].graphic->AskAhead();
    const KeptShapes& kept = visible[drawing + RunsAhead].graphic->_kept;
    const std::span<const DrawList::Run> lastRuns = _lists.at((_picture - 1) % 2).Runs();
    if (kept.picture != _picture - 1 || kept.runs == 0 || kept.firstRun >= lastRuns.size()) return;
    PrefetchBytes(&lastRuns[kept.firstRun], sizeof(DrawList::Run));
}

void CanvasRenderer::Draw() {
    const std::int64_t frame = Time::FrameCount();
    ++_picture;
    DrawList& list = _lists.at(_picture % 2);
    const DrawList& lastList = _lists.at((_picture - 1) % 2);
    Platform::Renderer& renderer = Platform::Use<Platform::Renderer>();
    list.Clear(renderer.Size());
    const std::span<const PlacedGraphic> visible = _walk.Visible();
    for (size_t drawing = 0; drawing < visible.size(); ++drawing) {
        AskAhead(visible, drawing);
        Graphic* const graphic = visible[drawing].graphic;
        const CanvasState& state = visible[drawing].state;
        graphic->_drawnInFrame = frame;
        const auto firstRun = static_cast<std::uint32_t>(list.Runs().size());
        const KeptShapes kept = graphic->_kept;
        Painter painter(list, state, graphic->GetMaterial(), graphic->Tint(),
                        {&lastList, _picture - 1, kept, &graphic->_shapes, _check.has_value()});
        bool drawn = false;
        Guarded("Drawing", [&] {
            graphic->Draw(painter);
            drawn = true;
        });
        list.StoreIn(nullptr);
        const auto runs = static_cast<std::uint32_t>(list.Runs().size()) - firstRun;
        graphic->_kept = drawn && painter.Key() ? KeptShapes{*painter.Key(), _picture, firstRun, runs} : KeptShapes{};
        if (_check && painter.MatchedLast()) {
            ++_check->compared;
            if (!list.SameRuns(firstRun, runs, lastList, kept.firstRun, kept.runs)) ++_check->differed;
        }
    }
    _repainter.Draw(list, renderer);
}

}  // namespace Engine
