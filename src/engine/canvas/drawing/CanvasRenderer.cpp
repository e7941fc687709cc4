#include "engine/canvas/drawing/CanvasRenderer.h"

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
    _repainter.Draw(_list, Platform::Use<Platform::Renderer>());
}

}  // namespace Engine
