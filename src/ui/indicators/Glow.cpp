/*
 * Switches a light and its endless fade together, creating the tween when none is alive and
 * otherwise pausing and resuming it.
 */
#include "ui/indicators/Glow.h"

#include "engine/canvas/Image.h"
#include "engine/tween/Tweens.h"

namespace Velmora {
namespace {

constexpr float FadeSeconds = 1;

}  // namespace

void Glow::Set(const Engine::Handle<Engine::Image>& light, bool active) {
    // Without a light the flag stays as it was, so a later call that has one still takes effect.
    if (!light || _lightTweenActive == active) return;
    _lightTweenActive = active;
    light->SetActive(active);

    if (!active) {
        _lightTween.Pause();
    } else if (_lightTween.IsAlive()) {
        _lightTween.Play();
    } else {
        _lightTween = Engine::Tweens::Fade(*light, 0, FadeSeconds)
                          .SetEase(Engine::Ease::Linear)
                          .SetLoops(Engine::Tween::Forever, Engine::LoopType::Yoyo);
    }
}

}  // namespace Velmora
