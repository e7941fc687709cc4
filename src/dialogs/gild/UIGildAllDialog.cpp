/*
 * Shows the starting gild factor, then swaps it for the bonus rate in the first gild config row,
 * shrinking and growing the container around the swap and playing particles at the end. OnInit
 * starts that sequence together with the delayed fade of the tap area. The two are not linked to
 * each other; only the time constants keep them in order.
 */
#include "dialogs/gild/UIGildAllDialog.h"

#include "economy/prestige/BusinessGild.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/tables/DataManager.h"

namespace Velmora {
namespace {

const Engine::Registered<UIGildAllDialog> registered;

namespace Tweens = Engine::Tweens;

constexpr float OldBonusSeconds = 0.5F;
constexpr float ScaleSeconds = 0.3F;
constexpr float GapSeconds = 0.1F;
// The bonus sequence takes 0.5 + 0.3 + 0.1 + 0.3 = 1.2 seconds, so this delay leaves 0.3 seconds
// with the new factor at full size. Lengthening the sequence means raising this too.
constexpr float TapDelaySeconds = 1.5F;
constexpr float TapFadeSeconds = 0.3F;
constexpr float TapAlpha = 0.7F;

}  // namespace

void UIGildAllDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("bonusTMP", _bonusTMP);
    fields.Required("bonusContainer", _bonusContainer);
    fields.Required("starEffect", _starEffect);
    fields.Required("tapClose", _tapClose);
}

void UIGildAllDialog::OnInit() {
    ShowBonus(BusinessGild::GildBonusProfitStartWith);
    PlayTextAnimation(DataManager::Instance().businessGildConfigs().at(0).GildBonusRate);
    PlayTapCloseAnimation();
}

void UIGildAllDialog::ShowBonus(double bonus) {
    _bonusTMP->SetText(FormatText("x{0:0.00}", bonus));
}

// The text changes while the container is at scale zero, which hides the jump between the numbers.
void UIGildAllDialog::PlayTextAnimation(double endBonus) {
    Tweens::Sequence(*this)
        .AppendInterval(OldBonusSeconds)
        .Append(Tweens::Scale(*_bonusContainer, 0.0F, ScaleSeconds))
        .AppendInterval(GapSeconds)
        .AppendCallback([this, endBonus] { ShowBonus(endBonus); })
        .Append(Tweens::Scale(*_bonusContainer, 1.0F, ScaleSeconds).SetEase(Engine::Ease::BackOut))
        .OnComplete([this] { _starEffect->Play(); });
}

void UIGildAllDialog::PlayTapCloseAnimation() {
    Engine::CanvasGroup& tapClose = *_tapClose;
    tapClose.SetAlpha(0);
    // Raycasts stay off until the fade completes, 1.5 + 0.3 = 1.8 seconds in.
    tapClose.SetBlocksRaycasts(false);
    const Engine::Tween fade = Tweens::Fade(tapClose, TapAlpha, TapFadeSeconds).SetDelay(TapDelaySeconds);
    fade.OnComplete([&tapClose] { tapClose.SetBlocksRaycasts(true); });
}

}  // namespace Velmora
