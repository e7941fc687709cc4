/*
 * Offers a timed bonus for a video and starts it through its creator. The buttons differ in their
 * offer record and bonus type, and share the rest through TimedOfferButton. InitTimeBonus gives
 * the base class the bonus to count down, and a tap opens the page whose claim goes to the
 * creator.
 */
#include "hud/side/offers/TimedOfferButtons.h"

#include "ads/AdPlace.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "dialogs/bonus/UIBonusClaimAnimDialog.h"
#include "economy/BusinessService.h"
#include "economy/offers/TimedBonusCreator.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/dialog/UIManager.h"

namespace Velmora {
namespace {

const Engine::Registered<RocketCashButton> registeredRocketCash;
const Engine::Registered<DiscountButton> registeredDiscount;

constexpr VideoOffer RocketCashOffer{
    .type = CreatorType::RocketCash,
    .adPlace = AdPlace::RocketCash,
    .shownEvent = "show_Instant5_bubble",
    .appearedBehavior = "show_x5profit",
    .tapEvent = "click_Instant5_bubble",
    .tapBehavior = "click_x5profit",
    .claimEvent = "click_Instant5_video",
    .rewardBehavior = "get_reward_x5profit",
};

constexpr VideoOffer DiscountOffer{
    .type = CreatorType::Discount,
    .adPlace = AdPlace::Discount,
    .shownEvent = "show_Discount_bubble",
    .appearedBehavior = "show_discount",
    .tapEvent = "click_Discount_bubble",
    .tapBehavior = "click_discount",
    .claimEvent = "click_Discount_video",
    .rewardBehavior = "get_reward_discount",
};

void ShowBanner(CreatorType type) {
    UIManager::Instance().ShowDialogSync<UIBonusClaimAnimDialog>(DialogID::DialogID_UIBonusClaimAnimDialog, type);
}

}  // namespace

RocketCashButton::RocketCashButton() : TimedOfferButton(RocketCashOffer, TimedBonusType::RocketCash) {}

DiscountButton::DiscountButton() : TimedOfferButton(DiscountOffer, TimedBonusType::Discount) {}

void DiscountButton::Initialized() {
    // FindCreator also gives null when the remote configuration has switched the offer off.
    // Leaving early skips InitTimeBonus, so TimeBonus stays null.
    if (!Offer().FindCreator()) return Hide();
    TimedOfferButton::Initialized();
}

BaseTimedBonus* TimedOfferButton::InitTimeBonus() const {
    return BusinessService::Instance().GetTimedBonusByType(_bonusType);
}

void TimedOfferButton::OnButtonClicked() {
    auto* creator = Offer().FindCreator<TimedBonusCreator>();
    // TimeBonus is null when Initialized ended early. BonusEnable is checked because the offer can
    // be on show while the bonus runs.
    if (!creator || !TimeBonus() || BonusEnable()) return;

    const auto showBanner = WhileAlive(*this, &ShowBanner);
    // The record is copied because the claim can outlive the button that holds it. The creator
    // needs no guard, as creators last the whole run.
    Offer().OpenPage(TimeBonus(), ShowupTime(), [creator, showBanner, offer = Offer()] {
        creator->ClaimBonus();
        showBanner(offer.type);
        KorbEventTrackHelper::Get(offer.rewardBehavior).Send();
    });
}

}  // namespace Velmora
