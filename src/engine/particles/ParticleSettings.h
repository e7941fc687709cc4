#pragma once

#include <vector>

#include "engine/canvas/sprites/Sprite.h"
#include "engine/tween/AnimationCurve.h"

namespace Engine {

/// What a particle system emits and how that moves, in design pixels, degrees and seconds.
struct ParticleSettings {
    /// Each particle draws a number between the two.
    using Range = Vec2;

    void Describe(Fields& fields);

    float duration = 1;
    bool loop = false;
    bool prewarm = false;  ///< Starts as if it had been running for a particle's lifetime.
    float delay = 0;
    int burst = 0;   ///< At the start of each `duration`.
    float rate = 0;  ///< Each second.
    int maxParticles = 200;

    Vec2 shapeSize{0, 0};      ///< The box in which particles are born.
    Vec2 shapePosition{0, 0};  ///< Its centre, in multiples of `shapeSize`.
    Vec2 shapeScale{1, 1};

    std::vector<Sprite> sprites;  ///< Each particle takes one of them, and one of the colours.
    std::vector<Color> colors;
    Range lifetime{1, 1};
    Range size{40, 40};  ///< The width.
    Range speed{0, 0};
    Range direction{0, 360};  ///< 0 is to the right, 90 up.
    Range rotation{0, 0};
    Range spin{0, 0};
    Range flutter{0, 0};  ///< Turning over, as a falling banknote does.

    float gravity = 0;  ///< Downwards.
    float drag = 0;     ///< A particle slows to 37% in 1 / `drag` seconds.

    // Over a particle's life, from 0 to 1.
    AnimationCurve sizeCurve = AnimationCurve::Constant(1);
    AnimationCurve alphaCurve = AnimationCurve::Constant(1);

    bool additive = false;
};

}  // namespace Engine
