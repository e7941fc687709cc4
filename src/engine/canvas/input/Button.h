#pragma once

#include "engine/canvas/HitArea.h"
#include "engine/canvas/input/PointerHandlers.h"
#include "engine/core/Event.h"

namespace Engine {

/// A plain, silent button over its object's rectangle. It darkens its target graphic while it is pressed.
class Button : public HitArea, public IPointerPressHandler, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

    Event<> OnClick;

private:
    Handle<Graphic> _targetGraphic;
    bool _interactable = true;
};

}  // namespace Engine
