#pragma once

#include "ui/buttons/UIButtonPro.h"

namespace Velmora {

/// A button that repeats while it is held. A press that has repeated does not end in a click.
class UILPressContinuousClickButton : public UIButtonPro {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Event<> OnLongPressContinuousClickEvent;
    /// Once for each press, when it ends or leaves the button.
    Engine::Event<> OnStopClickedEvent;

    bool IsPointerDown() const { return _isPointerDown; }
    bool LongPressContinuousClickTriggering() const { return _repeating; }
    /// Ends the press as if the button were released.
    void StopLongPressContinuousClickEvent();

    void OnPointerDown(const Engine::PointerEventData& event) override;
    void OnPointerUp(const Engine::PointerEventData& event) override;
    void OnPointerExit(const Engine::PointerEventData& event) override;
    void OnPointerClick(const Engine::PointerEventData& event) override;

private:
    void OnFrame() override;
    void Repeat();

    // In seconds of real time.
    float _durationThreshold = 1;
    float _eventPressDeltaTime = 0.1F;
    /// How much shorter each interval is than the one before.
    float _eventPressDeltaTimeChangeSpeed = 0;
    float _minEventPressDeltaTime = 0.1F;

    bool _isPointerDown = false;
    bool _repeating = false;
    bool _hasRepeated = false;
    float _interval = 0;
    double _nextRepeatTime = 0;
};

}  // namespace Velmora
