/*
 * Turns window input into calls on the handler interfaces of scene components, following one press
 * at a time. A down picks the receivers of press, click and drag by walking up from the frontmost
 * graphic, and `_press` holds them until the press ends. Moves after that change the hovered
 * object or turn the press into a drag. Aim refreshes the shared `_event` first, since both the
 * choice of receivers and the handlers read it. The wheel is aimed separately, while text and keys
 * go to the object that the last accepted press gave the keyboard.
 */
#include "engine/canvas/input/EventSystem.h"

#include <algorithm>
#include <ranges>

#include <glm/geometric.hpp>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Screen.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr double DoubleTapSeconds = 0.3;
/// In design pixels.
constexpr float DoubleTapRadius = 60;

/// `object` or its nearest ancestor that has an enabled `Handler`.
template <class Handler>
Object* FindHandler(Object* object) {
    // A null object yields null, so callers can pass on a raycast that hit nothing.
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return object;
        }
    }
    return nullptr;
}

/// Events that end something also go to components that were switched off since it began.
enum class Audience { Enabled, All };

template <class Handler, class Parameter, class Argument>
void Send(const Handle<Object>& object, void (Handler::*call)(Parameter), const Argument& argument,
          Audience audience = Audience::Enabled) {
    // A handler may destroy the object or change its components, so the handle and the count are
    // read again before each step.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (!handler || (audience == Audience::Enabled && !component.IsActiveAndEnabled())) continue;
        Guarded("An input handler", [&] { (handler->*call)(argument); });
    }
}

/// What is about to be destroyed takes no more input: a second tap within the frame must not reach a closed dialog.
bool Hits(const PlacedGraphic& target, Vec2 windowPosition) {
    return target.Contains(windowPosition) && !target.graphic->GetObject().IsBeingDestroyed();
}

Object* FrontmostAt(std::span<const PlacedGraphic> targets, Vec2 windowPosition) {
    for (const PlacedGraphic& target : std::views::reverse(targets)) {
        if (Hits(target, windowPosition)) return &target.graphic->GetObject();
    }
    return nullptr;
}

}  // namespace

EventSystem::EventSystem() {
    // Under a pointer that is held still, a button may vanish or be covered.
    _everyFrame = World::Current().OnFrameBegin.Subscribe([this] {
        // Aims again at the last known window position. A drag has no hovered object, so it hears
        // OnDrag from pointer events only, not from every frame.
        if (_press && _press->hovered) MovePress();
    });
}

void EventSystem::Dispatch(const Platform::InputEvent& event) {
    std::visit([this](const auto& specific) { On(specific); }, event);
}

std::vector<Object*> EventSystem::RaycastAll(Vec2 position) {
    const Vec2 windowPosition = Screen::WorldToWindow().Point(position);
    std::vector<Object*> hits;
    for (const PlacedGraphic& target : std::views::reverse(_walk.Targets())) {
        Object* object = &target.graphic->GetObject();
        if (Hits(target, windowPosition) && std::ranges::find(hits, object) == hits.end()) hits.push_back(object);
    }
    return hits;
}

bool EventSystem::SendClick(Object& object, const PointerEventData& event) {
    Object* handler = FindHandler<IPointerClickHandler>(&object);
    PointerEventData passedOn = event;
    // The handler sees the object that was asked for as the hit, even when an ancestor takes the
    // click.
    passedOn.hit = object;
    Send(handler, &IPointerClickHandler::OnPointerClick, passedOn);
    return handler != nullptr;
}

std::vector<EventSystem::ClickTarget> EventSystem::ReachableClickTargets() {
    std::vector<ClickTarget> reachable;
    const std::span<const PlacedGraphic> targets = _walk.Targets();
    for (const PlacedGraphic& target : targets) {
        Object* handler = FindHandler<IPointerClickHandler>(&target.graphic->GetObject());
        if (!handler || std::ranges::find(reachable, handler, &ClickTarget::object) != reachable.end()) continue;
        const Vec2 center = target.Center();
        // A target counts only if a tap on its centre leads to the same handler. A handler whose
        // first graphic is covered there can still be added through a later graphic of its own.
        if (FindHandler<IPointerClickHandler>(FrontmostAt(targets, center)) == handler) {
            reachable.push_back({handler, center});
        }
    }
    return reachable;
}

void EventSystem::DropSecondTap() {
    if (_isClicking) _firstTap = Tap{_windowPosition, Time::RealNow()};
}

bool EventSystem::IsDroppedSecondTap(Vec2 windowPosition) const {
    // Both time and distance must be short. With a scale of 2, the second tap is dropped within
    // 0.3 seconds and less than 120 window pixels from the first.
    return _firstTap && Time::RealNow() - _firstTap->time < DoubleTapSeconds &&
           glm::distance(windowPosition, _firstTap->windowPosition) < DoubleTapRadius * Screen::Scale();
}

void EventSystem::On(const Platform::PointerEvent& event) {
    using enum Platform::PointerEvent::Phase;
    // A new down ends a press that is still open, without a click. After a cancel `_press` is
    // empty, so the lines below only store the position.
    if (event.phase == Down || event.phase == Cancel) EndPress(false);
    _windowPosition = event.position;
    if (event.phase == Down) return BeginPress();
    // A release counts as a last move: it can still start a drag, and it refreshes the hit that
    // EndPress compares.
    if (_press) MovePress();
    if (event.phase == Up) EndPress(true);
}

void EventSystem::On(const Platform::WheelEvent& event) {
    const Vec2 position = Screen::WindowToWorld().Point(event.position);
    const PointerEventData wheel{position, position, event.notches, Raycast(event.position)};
    Send(FindHandler<IScrollHandler>(wheel.hit.Get()), &IScrollHandler::OnScroll, wheel);
}

void EventSystem::On(const Platform::TextEvent& event) {
    Send(_keyboard, &IKeyboardHandler::OnText, event.text);
}

void EventSystem::On(const Platform::KeyEvent& event) {
    Send(_keyboard, &IKeyboardHandler::OnKey, event.key);
}

void EventSystem::BeginPress() {
    // Leaves `_press` empty, so the moves and the release of this tap do nothing, and the keyboard
    // stays where it was.
    if (IsDroppedSecondTap(_windowPosition)) return;
    Aim();
    _event.pressPosition = _event.position;
    Object* hit = _event.hit.Get();
    // Becomes null when nothing under the press takes keys, which is how a field loses the
    // keyboard.
    _keyboard = FindHandler<IKeyboardHandler>(hit);
    _press = Press{.pressed = FindHandler<IPointerPressHandler>(hit),
                   .clicked = FindHandler<IPointerClickHandler>(hit),
                   .dragged = FindHandler<IDragHandler>(hit)};
    Hover(FindHandler<IPointerHoverHandler>(hit));
    Send(_press->dragged, &IDragHandler::OnPotentialDrag, _event);
    Send(_press->pressed, &IPointerPressHandler::OnPointerDown, _event);
}

void EventSystem::MovePress() {
    Aim();
    // The distance is measured from where the press began, not from the last move, and turned from
    // world units into design pixels. Exactly 24 is still a press.
    const float distance = glm::distance(_event.position, _event.pressPosition) * Screen::DesignPixelsPerUnit;
    if (_press->dragged && !_press->dragging && distance > DragThreshold) {
        _press->dragging = true;
        // A press that became a drag can no longer click, even if it is released where it began.
        _press->clicked = nullptr;
        // Emptying `pressed` as the up is sent keeps EndPress from sending a second one.
        Send(std::exchange(_press->pressed, nullptr), &IPointerPressHandler::OnPointerUp, _event, Audience::All);
        Send(_press->dragged, &IDragHandler::OnBeginDrag, _event);
    }
    Hover(_press->dragging ? nullptr : FindHandler<IPointerHoverHandler>(_event.hit.Get()));
    if (_press->dragging) Send(_press->dragged, &IDragHandler::OnDrag, _event);
}

void EventSystem::EndPress(bool mayClick) {
    if (!_press) return;
    // The press is taken out before any handler runs, so a handler that calls CancelPress finds
    // nothing left to end.
    const Press press = *std::exchange(_press, std::nullopt);
    // The release must lead to the same handler as the down, though perhaps through another
    // graphic. Two nulls match as well, but then Send has no one to call.
    const bool clicks = mayClick && FindHandler<IPointerClickHandler>(_event.hit.Get()) == press.clicked.Get();
    Send(press.pressed, &IPointerPressHandler::OnPointerUp, _event, Audience::All);
    if (clicks) {
        // DropSecondTap takes effect only while this flag is set.
        _isClicking = true;
        Send(press.clicked, &IPointerClickHandler::OnPointerClick, _event);
        _isClicking = false;
    }
    if (press.dragging) Send(press.dragged, &IDragHandler::OnEndDrag, _event, Audience::All);
    Send(press.hovered, &IPointerHoverHandler::OnPointerExit, _event, Audience::All);
}

void EventSystem::Aim() {
    _event.position = Screen::WindowToWorld().Point(_windowPosition);
    // The position still follows the pointer during a drag, but no object counts as hit.
    _event.hit = _press && _press->dragging ? nullptr : Raycast(_windowPosition);
}

void EventSystem::Hover(Object* object) {
    // Staying on the same object sends nothing, which matters because a held press comes through
    // here each frame.
    if (object == _press->hovered.Get()) return;
    Send(std::exchange(_press->hovered, object), &IPointerHoverHandler::OnPointerExit, _event, Audience::All);
    Send(_press->hovered, &IPointerHoverHandler::OnPointerEnter, _event);
}

Object* EventSystem::Raycast(Vec2 windowPosition) {
    return FrontmostAt(_walk.Targets(), windowPosition);
}

}  // namespace Engine
