#pragma once

#include "engine/tween/Tween.h"

namespace Engine {
class Object;
}

namespace Velmora {

/// The throbbing with which a side button says that its offer is up.
class OfferPulse {
public:
    /// Starts anew, or stops and leaves the target at its own size.
    void Set(Engine::Object& target, bool pulsing);

private:
    Engine::Tween _tween;
};

}  // namespace Velmora
