/*
 * Makes an object throb between 1.14 times and its normal scale, half a second each way, until
 * told to stop.
 */
#include "hud/side/OfferPulse.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

namespace Velmora {
namespace {

constexpr float SwollenScale = 1.14F;
constexpr float BeatSeconds = 0.5F;

}  // namespace

void OfferPulse::Set(Engine::Object& target, bool pulsing) {
    _tween.Kill();
    // Set first, because the tween runs from the current scale to 1.
    target.Transform().SetLocalScale(pulsing ? SwollenScale : 1.0F);
    if (!pulsing) return;
    _tween = Engine::Tweens::Scale(target, 1.0F, BeatSeconds).SetLoops(Engine::Tween::Forever, Engine::LoopType::Yoyo);
}

}  // namespace Velmora
