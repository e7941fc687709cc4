#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/canvas/drawing/DrawList.h"

namespace Engine {

/// Where a picture differs from the one before. A grid over the window keeps, for each cell, a print of the runs that
/// reach into it, in their order; a cell whose print changed is drawn again. That holds for any change a list can
/// show: a shape that moves, fades or goes, a texture that is updated, a new order.
class Damage {
public:
    /// In window pixels.
    static constexpr int CellSize = 16;
    /// Beyond this share of the window, or this many regions, the whole window is drawn again.
    static constexpr float WholeShare = 0.6F;
    static constexpr size_t MostRegions = 256;

    Damage();

    /// Takes the list's picture as the last one. Without the last picture, everything has changed.
    void Compare(const DrawList& list, glm::ivec2 windowSize, bool lastPictureKept);

    bool Nothing() const { return !_everything && _regions.empty(); }
    bool Everything() const { return _everything; }
    /// When neither: what to draw again.
    DrawList::Repaint Parts() const { return {_regions, _firstReached, _reached}; }

    /// After a failed drawing, when the picture is no longer what the last list described.
    void Forget() { _known = false; }

private:
    struct CellRange {
        int left, top, right, bottom;  ///< Inclusive.
    };

    std::optional<CellRange> CellsOf(const DrawList::Box& box) const;
    void Print(const DrawList& list);
    void FindRegions();
    void FindReach(const DrawList& list);

    glm::ivec2 _grid{};
    glm::ivec2 _windowSize{};
    bool _known = false;
    bool _everything = false;
    std::vector<std::uint64_t> _cells;
    std::vector<std::uint64_t> _lastCells;
    /// For each cell, the region that it belongs to, or NoRegion.
    std::vector<std::uint16_t> _regionOfCell;
    struct Columns {
        int first, end;
    };
    /// For each row, the columns from its first changed cell to its last.
    std::vector<Columns> _changedInRow;
    std::vector<DrawList::Box> _regions;
    std::vector<std::uint32_t> _firstReached;
    std::vector<std::uint16_t> _reached;
    /// For each region, the last run that was found to reach it.
    std::vector<std::uint32_t> _lastReachedBy;
};

}  // namespace Engine
