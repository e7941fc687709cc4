/*
 * Repeats an event while the button is held. Pointer down sets the time of the first repeat,
 * OnFrame fires each repeat that is due and sets the next, and pointer up or exit ends the press.
 * The click that follows is swallowed if the press has repeated.
 */
#include "ui/buttons/UILPressContinuousClickButton.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"

namespace Velmora {
namespace {

using Engine::PointerEventData;

const Engine::Registered<UILPressContinuousClickButton> registered;

/// An interval that is a whole number of frames must not slip to the next frame through rounding.
constexpr double TimeTolerance = 0.0001;

}  // namespace

void UILPressContinuousClickButton::Describe(Engine::Fields& fields) {
    UIButtonPro::Describe(fields);
    fields.Optional("durationThreshold", _durationThreshold);
    fields.Optional("eventPressDeltaTime", _eventPressDeltaTime);
    fields.Optional("eventPressDeltaTimeChangeSpeed", _eventPressDeltaTimeChangeSpeed);
    fields.Optional("minEventPressDeltaTime", _minEventPressDeltaTime);
}

void UILPressContinuousClickButton::StopLongPressContinuousClickEvent() {
    if (_isPointerDown) OnPointerUp({});
}

void UILPressContinuousClickButton::OnPointerDown(const PointerEventData& event) {
    UIButtonPro::OnPointerDown(event);
    _isPointerDown = true;
    SetWantsFrames(true);
    _repeating = false;
    _hasRepeated = false;
    _interval = _eventPressDeltaTime;
    _nextRepeatTime = Engine::Time::RealNow() + _durationThreshold;
}

void UILPressContinuousClickButton::OnPointerUp(const PointerEventData& event) {
    UIButtonPro::OnPointerUp(event);
    _repeating = false;
    // Exit and up can both arrive for one press; the exchange lets only the first raise the event.
    if (std::exchange(_isPointerDown, false)) OnStopClickedEvent.Raise();
}

void UILPressContinuousClickButton::OnPointerExit(const PointerEventData& event) {
    OnPointerUp(event);
}

void UILPressContinuousClickButton::OnPointerClick(const PointerEventData& event) {
    if (!std::exchange(_hasRepeated, false)) UIButtonPro::OnPointerClick(event);
}

void UILPressContinuousClickButton::OnFrame() {
    // Until the next press.
    if (!_isPointerDown) return SetWantsFrames(false);
    const double now = Engine::Time::RealNow();
    if (now + TimeTolerance < _nextRepeatTime) return;
    // The first repeat leaves the interval alone. With 0.5 seconds, a change of 0.1 and a minimum
    // of 0.3, the waits between repeats are 0.5, 0.4, 0.3 and 0.3.
    if (_repeating) _interval = std::max(_minEventPressDeltaTime, _interval - _eventPressDeltaTimeChangeSpeed);
    _repeating = true;
    // Counting from now means that a slow frame delays the repeats instead of piling them up.
    _nextRepeatTime = now + _interval;
    // This comes last because a handler may end the press, and setting _repeating afterwards would
    // undo that.
    Repeat();
}

void UILPressContinuousClickButton::Repeat() {
    // A refused repeat leaves _hasRepeated as it was, while the timer runs on.
    if (!AcceptsPress()) return;
    _hasRepeated = true;
    OnLongPressContinuousClickEvent.Raise();
    PlayClickSound();
}

}  // namespace Velmora
