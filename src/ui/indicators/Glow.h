#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
}

namespace Velmora {

/// Fades a light in and out, to invite a tap. The template has the light hidden.
class Glow {
public:
    /// Does nothing without a light, or when the state is already so.
    void Set(const Engine::Handle<Engine::Image>& light, bool active);

private:
    Engine::Tween _lightTween;
    bool _lightTweenActive = false;
};

}  // namespace Velmora
