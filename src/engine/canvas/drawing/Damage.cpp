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
    _lastReachedBy.reserve(MostRegions);
    _firstReached.reserve(ExpectedRuns);
    _reached.reserve(ExpectedReached);
}

void Damage::Compare(const DrawList& list, glm::ivec2 windowSize, bool lastPictureKept) {
    const glm::ivec2 grid = glm::max((windowSize + CellSize - 1) / CellSize, glm::ivec2(1));
    if (windowSize != _windowSize) {
        _grid = grid;
        _windowSize = windowSize;
        _cells.assign(static_cast<size_t>(grid.x) * grid.y, 0);
        _lastCells.assign(_cells.size(), 0);
        _regionOfCell.assign(_cells.size(), NoRegion);
        _changedInRow.assign(grid.y, {});
        _known = false;
    }
    Print(list);
    _everything = !lastPictureKept || !_known;
    if (!_everything) FindRegions();
    if (!_everything && !_regions.empty()) FindReach(list);
    std::swap(_cells, _lastCells);
    _known = true;
}

std::optional<Damage::CellRange> Damage::CellsOf(const DrawList::Box& box) const {
    const glm::vec2 window(_windowSize);
    if (!(box.left < window.x && box.right > 0 && box.top < window.y && box.bottom > 0)) return std::nullopt;
    return CellRange{CellOf(box.left, _grid.x), CellOf(box.top, _grid.y), CellOf(box.right, _grid.x),
                     CellOf(box.bottom, _grid.y)};
}

void Damage::Print(const DrawList& list) {
    std::ranges::fill(_cells, 0);
    for (const DrawList::Run& run : list.Runs()) {
        const std::optional<CellRange> cells = CellsOf(run.box);
        if (!cells) continue;
        for (int row = cells->top; row <= cells->bottom; ++row) {
            std::uint64_t* inRow = &_cells[static_cast<size_t>(row) * _grid.x];
            for (int column = cells->left; column <= cells->right; ++column) {
                inRow[column] = Add(inRow[column], run.print);
            }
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
            if (_cells[offset + column] == _lastCells[offset + column]) continue;
            const int first = column;
            while (column + 1 < _grid.x && _cells[offset + column + 1] != _lastCells[offset + column + 1]) ++column;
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

void Damage::FindReach(const DrawList& list) {
    const std::span<const DrawList::Run> runs = list.Runs();
    _firstReached.clear();
    _reached.clear();
    _lastReachedBy.assign(_regions.size(), std::numeric_limits<std::uint32_t>::max());
    for (std::uint32_t index = 0; index < runs.size(); ++index) {
        _firstReached.push_back(static_cast<std::uint32_t>(_reached.size()));
        const std::optional<CellRange> cells = CellsOf(runs[index].box);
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
