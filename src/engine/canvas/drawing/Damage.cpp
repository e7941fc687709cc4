/*
 * Finds the parts of the window that a new picture changes. The window is a grid of cells, each
 * with a print of all the runs over it. Compare marks the cells that new, altered or vanished runs
 * touch, prints those again, and joins the ones whose print differs into rectangles; last it lists
 * which rectangles each run reaches. Prints and runs are kept for the next call, so the lists must
 * come in the order of their pictures.
 */
#include "engine/canvas/drawing/Damage.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include <glm/common.hpp>

namespace Engine {
namespace {

constexpr std::uint16_t NoRegion = 0xFFFF;
static_assert(Damage::MostRegions < NoRegion);

/// Enough for a busy frame, so that the lists do not grow.
constexpr size_t ExpectedRuns = 2048;
constexpr size_t ExpectedReached = 16384;
constexpr size_t ExpectedSpans = 1024;

/// Depends on the order of the prints, so that shapes that swap places also count as a change.
std::uint64_t Add(std::uint64_t cell, std::uint64_t print) {
    // For a given print this step can be undone, as an odd factor has an inverse modulo 2^64. Two
    // cells that differ therefore still differ after the same prints are added to both.
    constexpr std::uint64_t Odd = 0x9e3779b97f4a7c15ULL;
    constexpr int Turn = 31;
    return std::rotl((cell ^ print) * Odd, Turn);
}

/// Clamped before the conversion, which is then defined for any coordinate.
int CellOf(float pixel, int cells) {
    return static_cast<int>(std::clamp(pixel / Damage::CellSize, 0.0F, static_cast<float>(cells - 1)));
}

}  // namespace

void Damage::Spans::Find(std::span<const std::uint8_t> flags, glm::ivec2 grid) {
    all.clear();
    firstOfRow.clear();
    for (int row = 0; row < grid.y; ++row) {
        firstOfRow.push_back(static_cast<std::uint32_t>(all.size()));
        const std::uint8_t* inRow = flags.data() + static_cast<size_t>(row) * grid.x;
        for (int column = 0; column < grid.x; ++column) {
            // Most cells are not flagged: eight at a time.
            std::uint64_t eight = 0;
            // The copy reads eight flags at any alignment. The loop itself adds the eighth step to
            // the seven, and where fewer than eight cells are left in the row, they are read
            // singly.
            if (column + 8 <= grid.x && (std::memcpy(&eight, inRow + column, 8), eight == 0)) {
                column += 7;
                continue;
            }
            if (inRow[column] == 0) continue;
            const int first = column;
            while (column + 1 < grid.x && inRow[column + 1] != 0) ++column;
            all.push_back({first, column + 1, NoRegion});
        }
    }
    // Closes the last row, so that the spans of row r lie between entries r and r + 1.
    firstOfRow.push_back(static_cast<std::uint32_t>(all.size()));
}

Damage::Damage() {
    _regions.reserve(MostRegions);
    _cellsOfRun.reserve(ExpectedRuns);
    _lastRuns.reserve(ExpectedRuns);
    _lastTaken.reserve(ExpectedRuns);
    _lastReachedBy.reserve(MostRegions);
    _firstReached.reserve(ExpectedRuns);
    _reached.reserve(ExpectedReached);
    _changedSpans.all.reserve(ExpectedSpans);
}

void Damage::Compare(const DrawList& list, glm::ivec2 windowSize, bool lastPictureKept) {
    // Rounded up, so that a part of a cell at the edge gets a cell too. At least one, since CellOf
    // clamps to `cells - 1`, which must not fall below zero.
    const glm::ivec2 grid = glm::max((windowSize + CellSize - 1) / CellSize, glm::ivec2(1));
    if (windowSize != _windowSize) {
        _grid = grid;
        _windowSize = windowSize;
        const size_t cells = static_cast<size_t>(grid.x) * grid.y;
        _cells.assign(cells, 0);
        _fresh.assign(cells, 0);
        _marked.assign(cells, 0);
        _changed.assign(cells, 0);
        _markedInRow.assign(grid.y, {});
        _known = false;
    }
    const std::span<const DrawList::Run> runs = list.Runs();
    FindCells(runs);
    if (_known) {
        MarkChanges(runs);
    } else {
        MarkAll();
    }
    // Needed even when everything will be drawn, since the next picture is compared with these
    // prints.
    Print(runs);
    _lastRuns.clear();
    // Kept in list order, because `takenFrom` in the next list is an index into it.
    for (const DrawList::Run& run : runs) _lastRuns.push_back({run.box, run.print});

    _everything = !lastPictureKept || !_known;
    if (!_everything) FindRegions();
    if (!_everything && !_regions.empty()) FindReach(runs);
    _known = true;
}

std::optional<Damage::CellRange> Damage::CellsOf(const DrawList::Box& box) const {
    const glm::vec2 window(_windowSize);
    // Written so that a coordinate that is not a number fails the test too, and does not reach the
    // conversion in CellOf.
    if (!(box.left < window.x && box.right > 0 && box.top < window.y && box.bottom > 0)) return std::nullopt;
    return CellRange{CellOf(box.left, _grid.x), CellOf(box.top, _grid.y), CellOf(box.right, _grid.x),
                     CellOf(box.bottom, _grid.y)};
}

void Damage::FindCells(std::span<const DrawList::Run> runs) {
    _cellsOfRun.clear();
    for (const DrawList::Run& run : runs) _cellsOfRun.push_back(CellsOf(run.box));
}

/// Marks the cells of every change. Runs taken again count as unchanged only while their places in the last list rise.
void Damage::MarkChanges(std::span<const DrawList::Run> runs) {
    std::ranges::fill(_marked, 0);
    std::ranges::fill(_markedInRow, Columns{_grid.x, 0});
    _lastTaken.assign(_lastRuns.size(), 0);
    int lastTaken = DrawList::NoRun;
    for (size_t index = 0; index < runs.size(); ++index) {
        const DrawList::Run& run = runs[index];
        const int from = run.takenFrom;
        // With runs taken from 3, 5 and 4, the third comes too late: its cells are marked, and so
        // are those of last run 4. An unmarked cell thus has the same runs over it, in the same
        // order, as before.
        if (from > lastTaken && static_cast<size_t>(from) < _lastRuns.size()) {
            const LastRun& last = _lastRuns[from];
            const bool same = last.print == run.print && last.box.left == run.box.left && last.box.top == run.box.top &&
                              last.box.right == run.box.right && last.box.bottom == run.box.bottom;
            if (same) {
                lastTaken = from;
                _lastTaken[from] = 1;
                continue;
            }
        }
        if (_cellsOfRun[index]) Mark(*_cellsOfRun[index]);
    }
    // Whatever was not matched has vanished, moved or changed, so the place it had is marked as
    // well as the new one.
    for (size_t index = 0; index < _lastRuns.size(); ++index) {
        if (_lastTaken[index] != 0) continue;
        if (const std::optional<CellRange> cells = CellsOf(_lastRuns[index].box)) Mark(*cells);
    }
}

void Damage::Mark(const CellRange& cells) {
    for (int row = cells.top; row <= cells.bottom; ++row) {
        const size_t offset = static_cast<size_t>(row) * _grid.x;
        std::fill(_marked.begin() + static_cast<std::ptrdiff_t>(offset + cells.left),
                  _marked.begin() + static_cast<std::ptrdiff_t>(offset + cells.right + 1), 1);
        Columns& marked = _markedInRow[row];
        // One range for the whole row, gaps included: columns 2 to 3 and 7 to 8 give first 2 and
        // end 9.
        marked = {std::min(marked.first, cells.left), std::max(marked.end, cells.right + 1)};
    }
}

void Damage::MarkAll() {
    std::ranges::fill(_marked, 1);
    std::ranges::fill(_markedInRow, Columns{0, _grid.x});
}

/// Prints the marked cells again, and notes those whose print changed.
void Damage::Print(std::span<const DrawList::Run> runs) {
    int firstRow = _grid.y;
    int endRow = 0;
    for (int row = 0; row < _grid.y; ++row) {
        const Columns marked = _markedInRow[row];
        if (marked.first >= marked.end) continue;
        firstRow = std::min(firstRow, row);
        endRow = row + 1;
        std::fill_n(&_fresh[static_cast<size_t>(row) * _grid.x + marked.first], marked.end - marked.first, 0);
    }
    // Unchanged runs take part too, because a cell's print is built from everything over it, in
    // list order. With nothing marked, `firstRow` stays at the grid's height and `endRow` at 0,
    // and no cell is visited.
    for (size_t index = 0; index < runs.size(); ++index) {
        const std::optional<CellRange>& cells = _cellsOfRun[index];
        if (!cells) continue;
        const std::uint64_t print = runs[index].print;
        const int end = std::min(cells->bottom + 1, endRow);
        for (int row = std::max(cells->top, firstRow); row < end; ++row) {
            std::uint64_t* inRow = &_fresh[static_cast<size_t>(row) * _grid.x];
            const Columns marked = _markedInRow[row];
            const int endColumn = std::min(cells->right + 1, marked.end);
            for (int column = std::max(cells->left, marked.first); column < endColumn; ++column) {
                inRow[column] = Add(inRow[column], print);
            }
        }
    }
    std::ranges::fill(_changed, 0);
    for (int row = firstRow; row < endRow; ++row) {
        const size_t offset = static_cast<size_t>(row) * _grid.x;
        const Columns marked = _markedInRow[row];
        for (size_t cell = offset + marked.first; cell < offset + marked.end; ++cell) {
            if (_marked[cell] == 0) continue;
            // A marked cell can come out the same, as when a run was written afresh with the same
            // print and box. It then needs no drawing.
            _changed[cell] = _fresh[cell] != _cells[cell] ? 1 : 0;
            _cells[cell] = _fresh[cell];
        }
    }
}

/// Changed cells side by side in a row make a span, and spans of the same columns in rows one below the other make one
/// region. No two regions overlap.
void Damage::FindRegions() {
    _regions.clear();
    _changedSpans.Find(_changed, _grid);
    float area = 0;
    for (int row = 0; row < _grid.y; ++row) {
        const std::span<const Span> above = row > 0 ? _changedSpans.InRows(row - 1, row - 1) : std::span<const Span>();
        auto continued = above.begin();
        const auto top = static_cast<float>(row * CellSize);
        for (Span& span : _changedSpans.InRows(row, row)) {
            // A span above with the same columns belongs to a region that ends at this row.
            while (continued != above.end() && continued->first < span.first) ++continued;
            // Both rows are sorted by column, so one pass is enough. A span with first 2 and end 5
            // in rows 3 and 4 makes one region; first 2 and end 6 in row 5 starts another.
            const bool continues =
                continued != above.end() && continued->first == span.first && continued->end == span.end;
            if (continues) {
                span.region = continued->region;
            } else {
                // Gives up on single regions. The list is then incomplete, and means something
                // only while `_everything` is false.
                if (_regions.size() == MostRegions) {
                    _everything = true;
                    return;
                }
                span.region = static_cast<std::uint16_t>(_regions.size());
                const auto left = static_cast<float>(span.first * CellSize);
                const auto right = static_cast<float>(std::min(span.end * CellSize, _windowSize.x));
                _regions.push_back({left, top, right, top});
            }
            DrawList::Box& region = _regions[span.region];
            region.bottom = static_cast<float>(std::min((row + 1) * CellSize, _windowSize.y));
            // `top` is this row's and not the region's, so each row adds only its own height.
            area += (region.right - region.left) * (region.bottom - top);
        }
    }
    _everything = area >= WholeShare * static_cast<float>(_windowSize.x) * static_cast<float>(_windowSize.y);
}

void Damage::FindReach(std::span<const DrawList::Run> runs) {
    _firstReached.clear();
    _reached.clear();
    _lastReachedBy.assign(_regions.size(), std::numeric_limits<std::uint32_t>::max());
    for (std::uint32_t index = 0; index < runs.size(); ++index) {
        _firstReached.push_back(static_cast<std::uint32_t>(_reached.size()));
        const std::optional<CellRange>& cells = _cellsOfRun[index];
        // The run's entry is already noted, so a run outside the window gets an empty stretch and
        // the indices still match.
        if (!cells) continue;
        for (const Span& span : _changedSpans.InRows(cells->top, cells->bottom)) {
            // `right` is inclusive and `end` is not: a run on columns 4 to 6 misses a span with
            // first 2 and end 4, and meets one with first 6. A region has a span in each of its
            // rows; `_lastReachedBy` keeps a run from listing it twice.
            if (span.first > cells->right || span.end <= cells->left || _lastReachedBy[span.region] == index) continue;
            _lastReachedBy[span.region] = index;
            _reached.push_back(span.region);
        }
    }
    // The regions of run i lie between entries i and i + 1, and this closes the last run's.
    _firstReached.push_back(static_cast<std::uint32_t>(_reached.size()));
}

}  // namespace Engine
