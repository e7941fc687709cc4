#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Engine {

/// Gives its children one size and places them row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    Vec2 CellSize() const { return _cellSize; }
    Vec2 Spacing() const { return _spacing; }
    int Columns() const { return _columns; }

    std::optional<float> PreferredSize(Axis axis) override;

private:
    void PlaceChildren() override;
    Vec2 BlockSize(size_t count) const;

    Vec2 _cellSize{100, 100};
    Vec2 _spacing{0, 0};
    int _columns = 1;
};

}  // namespace Engine
