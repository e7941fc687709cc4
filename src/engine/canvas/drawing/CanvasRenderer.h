#pragma once

#include <optional>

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

    /// For tests: graphics draw afresh what they would have taken from the last picture, and those whose shapes
    /// differ from it are counted.
    struct Check {
        size_t compared = 0;
        size_t differed = 0;
    };
    void CheckKeeping(bool check) { _check = check ? std::optional<Check>(Check{}) : std::nullopt; }
    const std::optional<Check>& KeepingChecked() const { return _check; }

private:
    CanvasWalk _walk;
    DrawList _list;
    /// The last picture's, from which graphics may take their shapes again.
    DrawList _lastList;
    std::uint64_t _picture = 0;
    std::optional<Check> _check;
    Repainter _repainter;
};

}  // namespace Engine
