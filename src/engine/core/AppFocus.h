#pragma once

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

namespace Engine {

/// Says when the window gains (true) or loses the keyboard. Unlike a pause, that does not stop the game.
struct AppFocus : Singleton<AppFocus> {
    Event<bool> OnChanged;
};

}  // namespace Engine
