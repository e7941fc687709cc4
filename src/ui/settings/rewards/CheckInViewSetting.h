#pragma once

#include "engine/canvas/sprites/Sprite.h"

namespace Velmora {

enum class CheckInViewState { Replenishment = 0, Claimed = 1, Current = 2, Incoming = 3 };

/// How the days of the check-in calendar look. An unknown state logs an error and gives white or no sprite.
struct CheckInViewSetting {
    // The first six days.
    Engine::Sprite NormalDayCheckinBackground_normal;
    Engine::Sprite NormalDayCheckinBackground_current;
    Engine::Color NormalDayCheckinIconBackgroundColor_normal;
    Engine::Color NormalDayCheckinIconBackgroundColor_current;

    // The seventh.
    Engine::Color LastDayCheckinBackgroundColor_normal;
    Engine::Color LastDayCheckinBackgroundColor_current;
    Engine::Color LastDayCheckinBackgroundColor_lock;
    Engine::Color LastDayCheckinIconBackgroundColor_normal;
    Engine::Color LastDayCheckinIconBackgroundColor_current;
    Engine::Color LastDayCheckinIconBackgroundColor_lock;

    Engine::Sprite NormalDayCheckinBackground(CheckInViewState viewState) const;
    Engine::Color NormalDayCheckinIconColor(CheckInViewState viewState) const;
    Engine::Color LastDayCheckinBackgroundColor(CheckInViewState viewState) const;
    Engine::Color LastDayCheckinIconColor(CheckInViewState viewState) const;

    void Describe(Engine::Fields& fields);
};

}  // namespace Velmora
