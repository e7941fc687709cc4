#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/canvas/drawing/CanvasWalk.h"
#include "engine/canvas/drawing/DrawKey.h"
#include "engine/canvas/drawing/DrawList.h"
#include "engine/canvas/drawing/Repainter.h"
#include "engine/core/Singleton.h"

namespace Engine {

/// Draws the world's graphics with the `Platform::Renderer` service.
class CanvasRenderer : public Singleton<CanvasRenderer> {
public:
    CanvasRenderer();

    /// Begins the renderer's frame; the application presents it.
    void Draw();

    /// A check that the graphics which keep their shapes would draw the same afresh: while it is on, they draw
    /// afresh what they would have taken from the last picture, and those whose shapes differ from it are counted.
    struct Check {
        size_t compared = 0;
        size_t differed = 0;
        /// The same of the trees that would have been taken whole.
        size_t treesCompared = 0;
        size_t treesDiffered = 0;
    };
    void CheckKeeping(bool check) { _check = check ? std::optional<Check>(Check{}) : std::nullopt; }
    const std::optional<Check>& KeepingChecked() const { return _check; }

private:
    void AskAhead(std::span<const PlacedGraphic> visible, size_t drawing) const;
    KeptShapes Rebased(KeptShapes kept, const Graphic& graphic) const;

    CanvasWalk _walk;
    /// For each graphic or tree of the walk, in the drawing order: where its runs begin, with the end after them; and
    /// whether it drew as in the last picture.
    std::vector<std::uint32_t> _firstRuns;
    std::vector<std::uint8_t> _asBefore;

    /// This picture's and the last's, from which graphics may take their shapes again; they change places with each
    /// picture. The runs of a graphic that asked to keep its shapes lie in the graphic's store, the others in the
    /// list's own.
    std::array<DrawList, 2> _lists;
    /// As `Object::StartPicture` numbers them.
    std::uint64_t _picture = 0;
    std::optional<Check> _check;
    Repainter _repainter;
};

}  // namespace Engine
