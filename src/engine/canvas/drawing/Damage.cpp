#include "engine/canvas/drawing/Damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include <glm/common.hpp>

namespace Engine {
namespace {

constexpr std::uint16_t NoRegion = 0xFFFF;
static_assert(Damage::MostRegions < NoRegion);

/// Enough for a busy frame, so that the lists do not grow.
constexpr size_t ExpectedRuns = 2048;
constexpr size_t ExpectedReached = 16384;

/// Depends on the order of the prints, so that shapes that swap places also count as a change.
std::uint64_t Add(std::uint64_t cell, std::uint64_t print) {
    constexpr std::uint64_t Odd = 0x9e3779b97f4a7c15ULL;
    constexpr int Turn = 31;
    return std::rotl((cell ^ print) * Odd, Turn);
}

int CellOf(float pixel, int cells) {
    return std::clamp(static_cast<int>(std::floor(pixel / Damage::CellSize)), 0, cells - 1);
}

}  // namespace

Damage::Damage() {
    _regions.reserve(MostRegions);
    _cellsOfRun.reserve(ExpectedRuns);
    _lastRuns.reserve(ExpectedRuns);
    _lastTaken.reserve(ExpectedRuns);
    _lastReachedBy.reserve(MostRegions);
    _firstReached.reserve(ExpectedRuns);
    _reached.reserve(ExpectedReached);
}

void Damage::Compare(const DrawList& list, glm::ivec2 windowSize, bool lastPictureKept) {
    const glm::ivec2 grid = glm::max((windowSize + CellSize - 1) / CellSize, glm::ivec2(1));
    if (windowSize != _windowSize) {
        _grid = grid;
        _windowSize = windowSize;
        const size_t cells = static_cast<size_t>(grid.x) * grid.y;
        _cells.assign(cells, 0);
        _fresh.assign(cells, 0);
        _marked.assign(cells, 0);
        _changed.assign(cells, 0);
        _regionOfCell.assign(cells, NoRegion);
        _markedInRow.assign(grid.y, {});
        _changedInRow.assign(grid.y, {});
        _known = false;
    }
    const std::span<const DrawList::Run> runs = list.Runs();
    FindCells(runs);
    if (_known) {
        MarkChanges(runs);
    } else {
        MarkAll();
    }
    Print(runs);
    _lastRuns.clear();
    for (const DrawList::Run& run : runs) _lastRuns.push_back({run.box, run.print});

    _everything = !lastPictureKept || !_known;
    if (!_everything) FindRegions();
    if (!_everything && !_regions.empty()) FindReach(runs);
    _known = true;
}

std::optional<Damage::CellRange> Damage::CellsOf(const DrawList::Box& box) const {
    const glm::vec2 window(_windowSize);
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
        marked = {std::min(marked.first, cells.left), std::max(marked.end, cells.right + 1)};
    }
}

void Damage::MarkAll() {
    std::ranges::fill(_marked, 1);
    std::ranges::fill(_markedInRow, Columns{0, _grid.x});
}

/// Prints the marked cells again, and notes those whose print changed.
void Damage::Print(std::span<const DrawList::Run> runs) {
    for (int row = 0; row < _grid.y; ++row) {
        const size_t offset = static_cast<size_t>(row) * _grid.x;
        const Columns marked = _markedInRow[row];
        for (int column = marked.first; column < marked.end; ++column) _fresh[offset + column] = 0;
    }
    for (size_t index = 0; index < runs.size(); ++index) {
        const std::optional<CellRange>& cells = _cellsOfRun[index];
        if (!cells) continue;
        const std::uint64_t print = runs[index].print;
        for (int row = cells->top; row <= cells->bottom; ++row) {
            std::uint64_t* inRow = &_fresh[static_cast<size_t>(row) * _grid.x];
            const Columns marked = _markedInRow[row];
            const int end = std::min(cells->right + 1, marked.end);
            for (int column = std::max(cells->left, marked.first); column < end; ++column) {
                inRow[column] = Add(inRow[column], print);
            }
        }
    }
    std::ranges::fill(_changed, 0);
    for (int row = 0; row < _grid.y; ++row) {
        const size_t offset = static_cast<size_t>(row) * _grid.x;
        const Columns marked = _markedInRow[row];
        for (size_t cell = offset + marked.first; cell < offset + marked.end; ++cell) {
            if (_marked[cell] == 0) continue;
            _changed[cell] = _fresh[cell] != _cells[cell] ? 1 : 0;
            _cells[cell] = _fresh[cell];
        }
    }
}

/// Changed cells side by side in a row make a span, and spans of the same columns in rows one below the other make one
/// region. No two regions overlap.
void Damage::FindRegions() {
    _regions.clear();
    std::ranges::fill(_regionOfCell, NoRegion);
    std::ranges::fill(_changedInRow, Columns{_grid.x, 0});
    float area = 0;
    for (int row = 0; row < _grid.y; ++row) {
        const size_t offset = static_cast<size_t>(row) * _grid.x;
        for (int column = 0; column < _grid.x; ++column) {
            if (_changed[offset + column] == 0) continue;
            const int first = column;
            while (column + 1 < _grid.x && _changed[offset + column + 1] != 0) ++column;
            const int end = column + 1;

            const auto left = static_cast<float>(first * CellSize);
            const auto right = static_cast<float>(std::min(end * CellSize, _windowSize.x));
            const auto top = static_cast<float>(row * CellSize);
            const auto bottom = static_cast<float>(std::min((row + 1) * CellSize, _windowSize.y));
            std::uint16_t region = row > 0 ? _regionOfCell[offset - _grid.x + first] : NoRegion;
            if (region != NoRegion) {
                DrawList::Box& above = _regions[region];
                const bool sameColumns = above.left == left && above.right == right && above.bottom == top;
                if (!sameColumns) region = NoRegion;
            }
            if (region == NoRegion) {
                if (_regions.size() == MostRegions) {
                    _everything = true;
                    return;
                }
                region = static_cast<std::uint16_t>(_regions.size());
                _regions.push_back({left, top, right, top});
            }
            _regions[region].bottom = bottom;
            _changedInRow[row].first = std::min(_changedInRow[row].first, first);
            _changedInRow[row].end = end;
            area += (right - left) * (bottom - top);
            std::fill_n(_regionOfCell.begin() + static_cast<std::ptrdiff_t>(offset + first), end - first, region);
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
        if (!cells) continue;
        for (int row = cells->top; row <= cells->bottom; ++row) {
            const std::uint16_t* inRow = &_regionOfCell[static_cast<size_t>(row) * _grid.x];
            const int end = std::min(cells->right + 1, _changedInRow[row].end);
            for (int column = std::max(cells->left, _changedInRow[row].first); column < end; ++column) {
                const std::uint16_t region = inRow[column];
                if (region == NoRegion || _lastReachedBy[region] == index) continue;
                _lastReachedBy[region] = index;
                _reached.push_back(region);
            }
        }
    }
    _firstReached.push_back(static_cast<std::uint32_t>(_reached.size()));
}

}  // namespace Engine
