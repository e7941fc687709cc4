#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/canvas/drawing/DrawList.h"

namespace Engine {

/// Where a picture differs from the one before. A grid over the window keeps, for each cell, a print of the runs that
/// reach into it, in their order; a cell whose print changed is drawn again. That holds for any change a list can
/// show: a shape that moves, fades or goes, a texture that is updated, a new order.
///
/// Only cells that a changed run reaches are printed again. A run that was taken again from the last list, with the
/// same box and print, in the same order as the others taken, is not a change; any other run of the list is, and so
/// is a run of the last list that was not taken again. A cell that no change reaches has the same runs in the same
/// order, and so the same print.
class Damage {
public:
    /// In window pixels.
    static constexpr int CellSize = 16;
    /// Beyond this share of the window, or this many regions, the whole window is drawn again.
    static constexpr float WholeShare = 0.6F;
    static constexpr size_t MostRegions = DrawList::Repaint::MostRegions;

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

    /// Of the last list, as its runs were.
    struct LastRun {
        DrawList::Box box;
        std::uint64_t print;
    };
    /// The columns of a row from its first marked cell to its last.
    struct Columns {
        int first, end;
    };
    /// Cells side by side in a row, all flagged, between two that are not.
    struct Span {
        int first, end;
        /// Of a changed span: the region that it is part of.
        std::uint16_t region;
    };
    /// The spans of a grid's flagged cells, row by row, and in a row from left to right.
    struct Spans {
        std::vector<Span> all;
        /// For each row, with one more at the end: where its spans begin.
        std::vector<std::uint32_t> firstOfRow;

        void Find(std::span<const std::uint8_t> flags, glm::ivec2 grid);
        std::span<Span> InRows(int top, int bottom) {
            return std::span(all).subspan(firstOfRow[top], firstOfRow[bottom + 1] - firstOfRow[top]);
        }
    };

    std::optional<CellRange> CellsOf(const DrawList::Box& box) const;
    void FindCells(std::span<const DrawList::Run> runs);
    void MarkChanges(std::span<const DrawList::Run> runs);
    void Mark(const CellRange& cells);
    void MarkAll();
    void Print(std::span<const DrawList::Run> runs);
    void FindRegions();
    void FindReach(std::span<const DrawList::Run> runs);

    glm::ivec2 _grid{};
    glm::ivec2 _windowSize{};
    bool _known = false;
    bool _everything = false;
    /// For each cell, the print of the last picture's runs in it.
    std::vector<std::uint64_t> _cells;
    /// For each cell: whether it is printed again, and whether its print changed.
    std::vector<std::uint8_t> _marked;
    std::vector<std::uint8_t> _changed;
    std::vector<std::uint64_t> _fresh;
    /// For each row, the columns of the cells printed again.
    std::vector<Columns> _markedInRow;
    Spans _changedSpans;
    /// For each run of the list, the cells it reaches; none when it lies outside the window.
    std::vector<std::optional<CellRange>> _cellsOfRun;
    std::vector<LastRun> _lastRuns;
    std::vector<std::uint8_t> _lastTaken;
    std::vector<DrawList::Box> _regions;
    std::vector<std::uint32_t> _firstReached;
    std::vector<std::uint16_t> _reached;
    /// For each region, the last run that was found to reach it.
    std::vector<std::uint32_t> _lastReachedBy;
};

}  // namespace Engine
