/*
 * Lays children out in cells of one size, filling rows of a fixed number of columns. PreferredSize
 * and PlaceChildren both rest on BlockSize, so the size asked for and the block placed agree.
 */
#include "engine/canvas/layout/GridLayoutGroup.h"

#include <algorithm>

#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

const Registered<GridLayoutGroup> registered;

}  // namespace

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Required("cellSize", _cellSize);
    fields.Optional("spacing", _spacing);
    fields.Required("columns", _columns);
    // The count is a divisor in BlockSize and PlaceChildren, so zero must not get past reading.
    if (fields.Reading() && _columns < 1) fields.Fail("columns must be at least 1");
}

std::optional<float> GridLayoutGroup::PreferredSize(Axis axis) {
    return Along(axis, BlockSize(Members().size()) + Padding().Total());
}

void GridLayoutGroup::PlaceChildren() {
    const std::vector<Object*>& members = Members();
    const Vec2 block = BlockSize(members.size());
    const Vec2 corner(AlignedStart(Axis::Horizontal, block.x), AlignedStart(Axis::Vertical, block.y));
    for (size_t i = 0; i < members.size(); ++i) {
        const Vec2 start = corner + Vec2(i % _columns, i / _columns) * (_cellSize + _spacing);
        Place(*members[i], Axis::Horizontal, start.x, _cellSize.x);
        Place(*members[i], Axis::Vertical, start.y, _cellSize.y);
    }
}

/// Always as wide as a full row, so that cells do not shift while the first row fills.
Vec2 GridLayoutGroup::BlockSize(size_t count) const {
    // Rows are rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const Vec2 cells(_columns, (count + _columns - 1) / _columns);
    const Vec2 size = cells * (_cellSize + _spacing) - _spacing;
    // With no children there are 0 rows, and taking off the last gap would leave a height of minus
    // the spacing.
    return {size.x, std::max(size.y, 0.0F)};
}

}  // namespace Engine
