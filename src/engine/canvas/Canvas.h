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
    void SetOverrideSorting(bool overrideSorting) {
        _overrideSorting = overrideSorting;
        NoteDrawnChange();
    }
    SortingLayer GetSortingLayer() const { return _sorting.layer; }
    void SetSortingLayer(SortingLayer layer) {
        _sorting.layer = layer;
        NoteDrawnChange();
    }
    int SortingOrder() const { return _sorting.order; }
    void SetSortingOrder(int order) {
        _sorting.order = order;
        NoteDrawnChange();
    }

private:
    Sorting _sorting;
    bool _overrideSorting = false;
};

}  // namespace Engine
