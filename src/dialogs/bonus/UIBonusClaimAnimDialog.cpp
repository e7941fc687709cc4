/*
 * Slides a bonus's caption in, lets it rest and slides it out, then closes the dialog. OnInit
 * chooses the picture, and AnimateContent runs the movement.
 */
#include "dialogs/bonus/UIBonusClaimAnimDialog.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/tween/Tweens.h"

namespace Velmora {
namespace {

const Engine::Registered<UIBonusClaimAnimDialog> registered;

// Entrance and exit lie on nearly the same slanted line through the middle, so the caption keeps
// its direction.
constexpr Engine::Vec2 Entrance{-1254, -131};
constexpr Engine::Vec2 Middle{0, 0};
constexpr Engine::Vec2 Exit{1313, 132};
constexpr float EnterSeconds = 0.4F;
constexpr float RestSeconds = 1;
constexpr float ExitSeconds = 0.2F;

}  // namespace

void UIBonusClaimAnimDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("animationContent", _animationContent);
    fields.Required("bonusDesc", _bonusDesc);
    fields.Required("discountDesc", _discountDesc);
    fields.Required("RocketcashDesc", _rocketcashDesc);
}

void UIBonusClaimAnimDialog::OnInit() {
    // Other types keep the sprite that the image already has.
    if (Data() != CreatorType::RocketCash && Data() != CreatorType::Discount) return;
    _bonusDesc->SetSprite(Data() == CreatorType::RocketCash ? _rocketcashDesc : _discountDesc);
    _bonusDesc->SetNativeSize();
}

void UIBonusClaimAnimDialog::AnimateContent() {
    // The first move starts from wherever the content is, so it is put at the entrance beforehand.
    _animationContent->Transform().SetLocalPosition(Entrance);
    // The steps take 0.4 + 1 + 0.2 = 1.6 seconds, and only then does the dialog close. BackOut
    // runs a little past the middle and comes back.
    Engine::Tweens::Sequence(*this)
        .Append(Engine::Tweens::LocalMove(*_animationContent, Middle, EnterSeconds).SetEase(Engine::Ease::BackOut))
        .AppendInterval(RestSeconds)
        .Append(Engine::Tweens::LocalMove(*_animationContent, Exit, ExitSeconds))
        .OnComplete([this] { Close(); });
}

}  // namespace Velmora
