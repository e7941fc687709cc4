/*
 * Pulses the opacity of its object without end once the component starts, unless a field turns
 * this off.
 */
#include "ui/indicators/UIRedDot.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/fields/Fields.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/tween/Tweens.h"

namespace Velmora {
namespace {

namespace Tweens = Engine::Tweens;

const Engine::Registered<UIRedDot> registered;

constexpr float FadeSeconds = 0.7F;
constexpr float RestSeconds = 0.2F;

}  // namespace

void UIRedDot::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional("hasAnimation", _hasAnimation);
}

void UIRedDot::OnStart() {
    if (_hasAnimation) DoRedPointFade();
}

Engine::Tween UIRedDot::DoRedPointFade() {
    // The group is added if the object has none, and it fades what lies below the object too.
    auto& group = GetObject().GetOrAddComponent<Engine::CanvasGroup>();
    // Starts opaque, so that the first round looks like the later ones. A round takes 0.7 + 0.7 +
    // 0.2 = 1.6 seconds.
    group.SetAlpha(1);
    return Tweens::Sequence(*this)
        .Append(Tweens::Fade(group, 0, FadeSeconds))
        .Append(Tweens::Fade(group, 1, FadeSeconds))
        .AppendInterval(RestSeconds)
        .SetLoops(Engine::Tween::Forever);
}

}  // namespace Velmora
