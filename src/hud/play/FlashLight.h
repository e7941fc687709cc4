#pragma once

#include "engine/canvas/Image.h"
#include "engine/tween/Tween.h"

namespace Velmora {

/// A transparent image that can light up for a moment, in its own colour.
class FlashLight : public Engine::Image {
public:
    /// Takes over from a flash that is under way.
    void Flash();

private:
    Engine::Tween _sequence;
};

}  // namespace Velmora
