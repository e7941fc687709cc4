#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Sorting.h"

namespace Engine {

/// With `OverrideSorting`, gives its object and all below it a place of their own in the drawing order. Disabling it
/// hides them.
class Canvas : public CanvasElement {
public:
    void Describe(Fields& fields) override;
    void Affect(CanvasState& state) const override;

    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { Change(_overrideSorting, overrideSorting); }
    SortingLayer GetSortingLayer() const { return _sorting.layer; }
    void SetSortingLayer(SortingLayer layer) { Change(_sorting.layer, layer); }
    int SortingOrder() const { return _sorting.order; }
    void SetSortingOrder(int order) { Change(_sorting.order, order); }

private:
    Sorting _sorting;
    bool _overrideSorting = false;
};

}  // namespace Engine
