#include "engine/canvas/drawing/CanvasRenderer.h"

#include <utility>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/drawing/Painter.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

namespace Engine {

void CanvasRenderer::Draw() {
    const std::int64_t frame = Time::FrameCount();
    std::swap(_list, _lastList);
    _list.Clear();
    ++_picture;
    for (const auto& [graphic, state] : _walk.Visible()) {
        graphic->_drawnInFrame = frame;
        const auto firstRun = static_cast<std::uint32_t>(_list.Runs().size());
        const KeptShapes kept = graphic->_kept;
        Painter painter(_list, state, graphic->GetMaterial(), graphic->Tint(),
                        {&_lastList, _picture - 1, kept, _check.has_value()});
        bool drawn = false;
        Guarded("Drawing", [&] {
            graphic->Draw(painter);
            drawn = true;
        });
        _list.EndRun();
        const auto runs = static_cast<std::uint32_t>(_list.Runs().size()) - firstRun;
        graphic->_kept = drawn && painter.Key() ? KeptShapes{*painter.Key(), _picture, firstRun, runs} : KeptShapes{};
        if (_check && painter.MatchedLast()) {
            ++_check->compared;
            if (!_list.SameRuns(firstRun, runs, _lastList, kept.firstRun, kept.runs)) ++_check->differed;
        }
    }
    _repainter.Draw(_list, Platform::Use<Platform::Renderer>());
}

}  // namespace Engine
