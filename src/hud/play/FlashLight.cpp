/*
 * Fades an image up to 0.7 alpha and back to 0, taking 0.2 seconds each way.
 */
#include "hud/play/FlashLight.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/tween/Tweens.h"

namespace Velmora {
namespace {

namespace Tweens = Engine::Tweens;

const Engine::Registered<FlashLight> registered;

constexpr float BrightestAlpha = 0.7F;
constexpr float FadeSeconds = 0.2F;

}  // namespace

void FlashLight::Flash() {
    // The old sequence must stop first, or both would drive the alpha.
    _sequence.Kill();
    _sequence = Tweens::Sequence(*this)
                    .Append(Tweens::Fade(*this, BrightestAlpha, FadeSeconds))
                    .Append(Tweens::Fade(*this, 0, FadeSeconds));
}

}  // namespace Velmora
