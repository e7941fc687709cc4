#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Engine {

/// Lines its children up along one axis.
///
/// Children keep their sizes, unless the group controls their width or height. Along the line they then get what they
/// prefer; across it they fill the group.
class LinearLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);

    std::optional<float> PreferredSize(Axis axis) override;

protected:
    explicit LinearLayoutGroup(Axis direction) : _direction(direction) {}

private:
    void PlaceChildren() override;
    void PlaceAlong();
    void PlaceAcross(Axis axis);
    bool Controls(Axis axis) const;
    float SizeOf(const Object& child, Axis axis) const;
    float Gaps(size_t count) const;

    Axis _direction;
    float _spacing = 0;
    bool _controlChildWidth = false;
    bool _controlChildHeight = false;
};

/// From left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

/// From top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

}  // namespace Engine
