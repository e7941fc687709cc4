#include "hud/bars/HUDTopMenuBar.h"

#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "ui/buttons/UIButtonPro.h"

namespace Velmora {
namespace {

constexpr float GlowSeconds = 1;

}  // namespace

void HUDTopMenuBar::Describe(Engine::Fields& fields) {
    CloneableView::Describe(fields);
    fields.Optional("dataTMP", _dataTMP);
    fields.Optional("addButton", _addButton);
    fields.Optional("lightBg", _lightBg);
}

void HUDTopMenuBar::RefreshLightTweenState(bool active) {
    if (!_lightBg || active == _lightTweenActive) return;
    _lightTweenActive = active;
    _lightBg->SetActive(active);

    if (!active) {
        _lightTween.Pause();
    } else if (_lightTween.IsAlive()) {
        _lightTween.Play();
    } else {
        _lightTween = Engine::Tweens::Fade(*_lightBg, 0, GlowSeconds)
                          .SetEase(Engine::Ease::Linear)
                          .SetLoops(Engine::Tween::Forever, Engine::LoopType::Yoyo);
    }
}

}  // namespace Velmora
