/*
 * Draws one calendar day from a view model. Setup stores the model, writes the parts that stay
 * fixed and then calls Refresh, which draws whatever depends on the state. Both ways of claiming
 * end in MarkClaimed, which changes the state and refreshes again. The subclasses add their own
 * look through RenderState, and the normal day also passes a click on its button to the callback
 * in the model.
 */
#include "dialogs/checkin/CheckinElement.h"

#include "dialogs/checkin/CheckInSupport.h"
#include "engine/canvas/Image.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "foundation/numbers/NumberText.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/rewards/RewardViewSetting.h"

namespace Velmora {
namespace {

// Only the two concrete days are registered: CheckinElement has a pure virtual RenderState and
// cannot be created.
const Engine::Registered<NormalDayCheckinElement> registeredNormalDay;
const Engine::Registered<LastDayCheckinElement> registeredLastDay;

constexpr float PulseScale = 1.08F;
constexpr float PulseSeconds = 0.75F;

}  // namespace

void CheckinElement::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("name", _name);
    fields.Required("rewardAmout", _rewardAmout);
    fields.Required("checkInSign", _checkInSign);
    fields.Required("item_background", _itemBackground);
    fields.Required("reward_background", _rewardBackground);
    fields.Required("reward_icon", _rewardIcon);
}

void CheckinElement::Setup(CheckInItemViewModel viewModel) {
    _viewModel = std::move(viewModel);
    RenderStaticView();
    Refresh();
}

void CheckinElement::OnNormalCheckIn() {
    MarkClaimed();
    TrackCheckInReward("daily", _viewModel.dayInPeriod);
}

void CheckinElement::MarkClaimed() {
    // Changes only this element's copy of the state. The calendar must have granted the day before
    // this is called.
    _viewModel.viewState = CheckInViewState::Claimed;
    Refresh();
}

void CheckinElement::RenderStaticView() {
    _name->SetText(FormatText("DAY {0}", _viewModel.dayInPeriod));
    _rewardIcon->SetSprite(ViewSettings().GetRewardViewSetting().GetRewardIconSprite(_viewModel.checkInReward));
    _rewardIcon->SetNativeSize();
    _rewardAmout->SetText("x " + RewardViewSetting::GetRewardAmountStr(_viewModel.checkInReward));
}

void CheckinElement::Refresh() {
    _checkInSign->SetActive(_viewModel.viewState == CheckInViewState::Claimed);
    // Runs for each state, not just the current day, because this call also stops the pulse once
    // the day is claimed.
    RenderScaleAnimation(_viewModel.viewState == CheckInViewState::Current);
    RenderState(_viewModel.viewState);
}

void CheckinElement::RenderScaleAnimation(bool active) {
    _scaleTweener.Kill();
    // A pulse can be stopped at any size up to 1.08, so the scale is reset before a new one starts
    // or the day comes to rest.
    Transform().SetLocalScale(1.0F);
    if (!active) return;
    // Grows to 1.08 in 0.75 seconds and shrinks back in the same time, so a full pulse takes 1.5
    // seconds.
    _scaleTweener = Engine::Tweens::Scale(GetObject(), PulseScale, PulseSeconds)
                        .SetEase(Engine::Ease::Linear)
                        .SetLoops(Engine::Tween::Forever, Engine::LoopType::Yoyo);
}

void NormalDayCheckinElement::Describe(Engine::Fields& fields) {
    CheckinElement::Describe(fields);
    fields.Required("mask", _mask);
    fields.Required("claim_button", _claimButton);
}

void NormalDayCheckinElement::OnSupplementaryCheckIn() {
    // The reward flies from the button, so it is played first: the base call marks the day
    // claimed, which hides that button.
    PlayCheckInReward(ViewModel().checkInReward, _claimButton->Transform().WorldPosition());
    CheckinElement::OnSupplementaryCheckIn();
}

void NormalDayCheckinElement::RenderState(CheckInViewState state) {
    const CheckInViewSetting& look = ViewSettings().GetCheckInViewSetting();
    _itemBackground->SetSprite(look.NormalDayCheckinBackground(state));
    _rewardBackground->SetColor(look.NormalDayCheckinIconColor(state));
    _mask->SetActive(state == CheckInViewState::Claimed);

    const bool missed = state == CheckInViewState::Replenishment;
    _claimButton->SetActive(missed);
    if (missed) _claimButton->Bind(*this, [this] { OnClickRegain(); });
}

void NormalDayCheckinElement::OnClickRegain() {
    // The callback may arrive long after the click, when this element could be gone, so WhileAlive
    // ties it to the element's life.
    ViewModel().supplementaryCheckIn(ViewModel().dayInPeriod, WhileAlive(*this, [this] { OnSupplementaryCheckIn(); }));
}

void LastDayCheckinElement::Describe(Engine::Fields& fields) {
    CheckinElement::Describe(fields);
    fields.Required("item_background_outline", _itemBackgroundOutline);
}

void LastDayCheckinElement::RenderState(CheckInViewState state) {
    const CheckInViewSetting& look = ViewSettings().GetCheckInViewSetting();
    // The last day tints its background, where a normal day swaps the sprite, and it has neither
    // mask nor regain button.
    _itemBackground->SetColor(look.LastDayCheckinBackgroundColor(state));
    _rewardBackground->SetColor(look.LastDayCheckinIconColor(state));
    _itemBackgroundOutline->SetActive(state == CheckInViewState::Current);
}

}  // namespace Velmora
