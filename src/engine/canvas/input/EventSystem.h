#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/drawing/CanvasWalk.h"
#include "engine/canvas/input/PointerHandlers.h"
#include "engine/core/Singleton.h"

namespace Engine {

/// Turns the window's input into the events of PointerHandlers.h. A handler that throws is logged and ends nothing
/// else.
class EventSystem : public Singleton<EventSystem> {
public:
    /// How far a press may wander, in design pixels, before it is a drag.
    static constexpr float DragThreshold = 24;

    /// An object that takes clicks, and where to tap it.
    struct ClickTarget {
        Object* object = nullptr;
        Vec2 windowPosition{0, 0};
    };

    EventSystem();

    void Dispatch(const Platform::InputEvent& event);
    /// Ends the press or drag that is under way, without a click. Nothing hears of that finger until it comes down
    /// again.
    void CancelPress() { EndPress(false); }

    /// The objects whose graphics are under a point of the world, the frontmost first, each once.
    std::vector<Object*> RaycastAll(Vec2 position);
    /// Clicks `object`, or its nearest ancestor that takes clicks, whatever covers it. False when there is none.
    bool SendClick(Object& object, const PointerEventData& event);
    /// Everything that a tap would click now, from back to front.
    std::vector<ClickTarget> ReachableClickTargets();

    /// For a click that changes what lies under the finger: should it be the first half of a double tap, the second
    /// half reaches nothing. Does nothing outside a click.
    void DropSecondTap();
    bool IsDroppedSecondTap(Vec2 windowPosition) const;

    bool HasKeyboard(const Object& object) const { return _keyboard.Get() == &object; }

private:
    /// Who has a part in the press that is under way.
    struct Press {
        Handle<Object> pressed;
        Handle<Object> hovered;
        Handle<Object> clicked;
        Handle<Object> dragged;
        bool dragging = false;
    };

    struct Tap {
        Vec2 windowPosition{0, 0};
        double time = 0;
    };

    void On(const Platform::PointerEvent& event);
    void On(const Platform::WheelEvent& event);
    void On(const Platform::TextEvent& event);
    void On(const Platform::KeyEvent& event);

    void BeginPress();
    void MovePress();
    void EndPress(bool mayClick);
    void Aim();
    void Hover(Object* object);
    Object* Raycast(Vec2 windowPosition);

    CanvasWalk _walk;
    Vec2 _windowPosition{0, 0};
    PointerEventData _event;
    std::optional<Press> _press;
    bool _isClicking = false;
    /// The last click that asked for its second half to be dropped.
    std::optional<Tap> _firstTap;
    Handle<Object> _keyboard;
    Subscription _everyFrame;
};

}  // namespace Engine
