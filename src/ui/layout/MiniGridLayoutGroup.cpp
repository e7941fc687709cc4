/*
 * Sizes itself to a grid of equal cells, then moves the children whose cell is marked dirty. The
 * size follows from the number of counted children and the constraint, while the places follow
 * from each child's own row and column. Sizing comes first, because cells are measured from the
 * corner of the resulting rectangle.
 */
#include "ui/layout/MiniGridLayoutGroup.h"

#include "engine/scene/ComponentTypes.h"
#include "ui/layout/IGridRank.h"

namespace Velmora {
namespace {

using Engine::Vec2;

const Engine::Registered<MiniGridLayoutGroup> registered;

}  // namespace

std::span<const Engine::EnumName> EnumNames(MiniGridLayoutGroup::Constraint) {
    using enum MiniGridLayoutGroup::Constraint;
    static constexpr Engine::EnumName Names[] = {{"FixedColumnCount", FixedColumnCount},
                                                 {"FixedRowCount", FixedRowCount}};
    return Names;
}

void MiniGridLayoutGroup::Describe(Engine::Fields& fields) {
    MiniLayoutGroup::Describe(fields);
    fields.Optional("cellSize", _cellSize);
    fields.Optional("spacing", _spacing);
    fields.Optional("constraint", _constraint);
    fields.Optional("constraintCount", _constraintCount);
    // ReSize divides by this count, so zero must not get through.
    if (_constraintCount < 1) fields.Fail("constraintCount is at least 1");
}

void MiniGridLayoutGroup::ReSize() {
    const int count = static_cast<int>(CountedChildren().size());
    // Rounds up: 5 children at 2 to a line make (5 + 1) / 2 = 3 lines.
    const int lines = (count + _constraintCount - 1) / _constraintCount;
    const bool fixedColumns = _constraint == Constraint::FixedColumnCount;
    const Vec2 cells = fixedColumns ? Vec2(_constraintCount, lines) : Vec2(lines, _constraintCount);
    // A line has one gap fewer than cells: 3 cells of 100 with a spacing of 10 take 320 before the
    // padding.
    Transform().SetSizeDelta(_cellSize * cells + _spacing * (cells - 1.0F) + Padding().Total());
}

void MiniGridLayoutGroup::ReLayoutChilds(bool /*center*/) {
    for (Engine::Object* child : CountedChildren()) {
        auto* rank = child->GetComponent<IGridRank>();
        // The flag starts out false, so a new child stays where it is until someone marks it
        // dirty.
        if (!rank || !rank->PosDirty()) continue;
        child->Transform().SetLocalPosition(CellCenter(rank->Row(), rank->Column()));
        rank->SetPosDirty(false);
    }
}

Vec2 MiniGridLayoutGroup::CellCenter(int row, int column) const {
    const Engine::Rect area = Padding().Shrink(Transform().LocalRect());
    const Vec2 fromCorner = (_cellSize + _spacing) * Vec2(column, row) + _cellSize / 2.0F;
    // Y grows upwards, so rows count down from the top. With cells of 100 and no spacing, row 1
    // and column 0 give a point 50 from the left and 150 below the top.
    return {area.Min().x + fromCorner.x, area.Max().y - fromCorner.y};
}

}  // namespace Velmora
