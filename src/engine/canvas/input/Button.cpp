/*
 * Fades a target graphic to a darker tint on press and back on release, and raises OnClick on a
 * click.
 */
#include "engine/canvas/input/Button.h"

#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

const Registered<Button> registered;

constexpr Color PressedTint{0.8F, 0.8F, 0.8F, 1};
constexpr float FadeSeconds = 0.1F;

}  // namespace

void Button::Describe(Fields& fields) {
    HitArea::Describe(fields);
    fields.Optional("targetGraphic", _targetGraphic);
    fields.Optional("interactable", _interactable);
}

void Button::OnPointerDown(const PointerEventData& /*event*/) {
    if (_targetGraphic && _interactable) _targetGraphic->CrossFadeColor(PressedTint, FadeSeconds);
}

void Button::OnPointerUp(const PointerEventData& /*event*/) {
    // Does not ask for `_interactable`: a button that was switched off during the press must still
    // lose its tint.
    if (_targetGraphic) _targetGraphic->CrossFadeColor(Color::White(), FadeSeconds);
}

void Button::OnPointerClick(const PointerEventData& /*event*/) {
    if (_interactable) OnClick.Raise();
}

}  // namespace Engine
