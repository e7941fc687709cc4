/*
 * Keeps the dialogs' opening curve, which is described as a field, beside durations and a mask
 * opacity that are fixed at compile time.
 */
#pragma once

#include "engine/tween/AnimationCurve.h"

namespace Velmora {

/// How dialogs open and close.
struct DialogSetting {
    Engine::AnimationCurve DialogOpenCurve;

    static constexpr float WindowOpenAnimationDuration = 0.25F;
    static constexpr float WindowCloseAnimationDuration = 0.25F;
    static constexpr float WindowMaskAlpha = 0.749F;

    void Describe(Engine::Fields& fields);
};

}  // namespace Velmora
