#pragma once

#include "ui/layout/MiniLayoutGroup.h"

namespace Velmora {

/// Places each child that is an `IGridRank` with a dirty position in its cell, counted from the top left.
class MiniGridLayoutGroup : public MiniLayoutGroup {
public:
    enum class Constraint { FixedColumnCount = 0, FixedRowCount = 1 };

    void Describe(Engine::Fields& fields) override;

    void ReSize() override;
    void ReLayoutChilds(bool center) override;

private:
    Engine::Vec2 CellCenter(int row, int column) const;

    Engine::Vec2 _cellSize{100, 100};
    Engine::Vec2 _spacing{0, 0};
    Constraint _constraint = Constraint::FixedColumnCount;
    int _constraintCount = 2;
};

std::span<const Engine::EnumName> EnumNames(MiniGridLayoutGroup::Constraint);

}  // namespace Velmora
