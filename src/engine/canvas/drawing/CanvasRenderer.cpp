#include "engine/canvas/drawing/CanvasRenderer.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/drawing/Painter.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

namespace Engine {

void CanvasRenderer::Draw() {
    const std::int64_t frame = Time::FrameCount();
    ++_picture;
    DrawList& list = _lists.at(_picture % 2);
    const DrawList& lastList = _lists.at((_picture - 1) % 2);
    list.Clear();
    for (const auto& [graphic, state] : _walk.Visible()) {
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
    _repainter.Draw(list, Platform::Use<Platform::Renderer>());
}

}  // namespace Engine
