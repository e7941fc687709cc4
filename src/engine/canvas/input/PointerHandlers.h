#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "platform/display/Input.h"

namespace Engine {

/// What the pointer (the left mouse button or the first finger) is doing. Positions are in world space.
struct PointerEventData {
    Vec2 position{0, 0};
    /// Where the press began.
    Vec2 pressPosition{0, 0};
    /// Notches of the wheel; y is positive away from the player.
    Vec2 scrollDelta{0, 0};
    /// The object of the frontmost graphic under the pointer; none during a drag.
    Handle<Object> hit;
};

// A component takes events by deriving from these. An event goes to the object that was hit, or else to its nearest
// ancestor that has an enabled handler for it.

/// Every down is followed by one up: on release, or when the press turns into a drag or is cancelled, and even when the
/// object has been hidden meanwhile.
class IPointerPressHandler {
public:
    virtual void OnPointerDown(const PointerEventData& event) = 0;
    virtual void OnPointerUp(const PointerEventData& event) = 0;

protected:
    ~IPointerPressHandler() = default;
};

/// A click is a press that begins and ends on the handler without turning into a drag. It comes after the up.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

/// As on a touch screen, the pointer is only somewhere while it is pressed: enter comes before down, and exit after the
/// click, or when the pointer slides off or something covers the object.
class IPointerHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
    virtual void OnPointerExit(const PointerEventData& event) = 0;

protected:
    ~IPointerHoverHandler() = default;
};

class IDragHandler {
public:
    /// A press began that may turn into a drag.
    virtual void OnPotentialDrag(const PointerEventData& event) = 0;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& event) = 0;

protected:
    ~IDragHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(const PointerEventData& event) = 0;

protected:
    ~IScrollHandler() = default;
};

/// Gets the keyboard from a press on it until a press elsewhere.
class IKeyboardHandler {
public:
    virtual void OnText(std::string_view text) = 0;
    virtual void OnKey(Platform::Key key) = 0;

protected:
    ~IKeyboardHandler() = default;
};

}  // namespace Engine
