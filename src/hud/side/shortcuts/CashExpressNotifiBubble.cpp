/*
 * Fades a fixed hint in, holds it for a moment and fades it out again. OnCreate sets the text and
 * makes the bubble transparent, and the first ShowUp builds the tween sequence that later calls
 * replay.
 */
#include "hud/side/shortcuts/CashExpressNotifiBubble.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"

namespace Velmora {
namespace {

const Engine::Registered<CashExpressNotifiBubble> registered;

constexpr float FadeSeconds = 0.5F;
constexpr float StaySeconds = 1.5F;

}  // namespace

void CashExpressNotifiBubble::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("bubbleText", _bubbleText);
    fields.Required("bubble", _bubble);
}

void CashExpressNotifiBubble::OnCreate() {
    _bubbleText->SetText("Automate some businesses before using Cash Express");
    _bubble->SetAlpha(0);
}

void CashExpressNotifiBubble::ShowUp() {
    // SetAutoKill(false) below keeps the finished sequence alive, so later calls can restart it
    // instead of building another. One run takes 0.5 + 1.5 + 0.5 = 2.5 seconds.
    if (_animSequence.IsAlive()) return _animSequence.Restart();
    _animSequence = Engine::Tweens::Sequence(*this)
                        .Append(Engine::Tweens::Fade(*_bubble, 1, FadeSeconds))
                        .AppendInterval(StaySeconds)
                        .Append(Engine::Tweens::Fade(*_bubble, 0, FadeSeconds))
                        .SetAutoKill(false);
}

}  // namespace Velmora
