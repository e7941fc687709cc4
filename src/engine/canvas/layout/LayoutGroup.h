#pragma once

#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LayoutController.h"
#include "engine/fields/Spacing.h"

namespace Engine {

/// Base of the components that place their object's active children, anchoring them at its top left corner.
class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    void Describe(Fields& fields) override;

    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding);

protected:
    virtual void PlaceChildren() = 0;

    /// The children that take part. The list is good until the next call.
    const std::vector<Object*>& Members();
    /// The room within the padding.
    float InnerSize(Axis axis) const;
    /// How far from the left or top edge something of this size begins, given the padding and the alignment.
    float AlignedStart(Axis axis, float size) const;
    /// `start` counts from the left or the top edge.
    static void Place(Object& child, Axis axis, float start, float size);

private:
    void Arrange() final;

    Insets _padding;
    Spot _childAlignment{{0, 1}};
    std::vector<Object*> _members;
    Vec2 _lastPreferred{0, 0};
};

}  // namespace Engine
