/*
 * Turns a tap into a video page for a sum of cash. The base classes show and hide the button with
 * the creator's state. The claim handed to OpenPage takes the reward from the creator, plays the
 * cash animation from the button and sends the tracking event.
 */
#include "hud/side/offers/InstantCashButton.h"

#include "ads/AdPlace.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "economy/offers/InstantCashCreator.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/loot/LootUtils.h"

namespace Velmora {
namespace {

const Engine::Registered<InstantCashButton> registered;

constexpr VideoOffer InstantCashOffer{
    .type = CreatorType::InstantCash,
    .adPlace = AdPlace::InstantCash,
    .shownEvent = "show_ExtraCash_bubble",
    .appearedBehavior = "show_extra_cash",
    .tapEvent = "click_ExtraCash_bubble",
    .tapBehavior = "click_extra_cash",
    .claimEvent = "click_ExtraCash_video",
    .rewardBehavior = "get_reward_extra_cash",
};

}  // namespace

InstantCashButton::InstantCashButton() : OfferButton(InstantCashOffer) {}

void InstantCashButton::OnButtonClicked() {
    auto* creator = Offer().FindCreator<InstantCashCreator>();
    if (!creator) return;

    const auto flyCash = WhileAlive(*this, [this](const BigNumber& amount) {
        // The position is read when the cash flies, not at the tap, so it needs a live button;
        // WhileAlive drops the animation otherwise.
        LootUtils::PlayCashLootAnimation(amount, Transform().WorldPosition());
    });
    Offer().OpenPage(creator->ConfirmBonus(), ShowupTime(), [creator, flyCash] {
        const std::optional<RewardItem> reward = creator->ClaimBonus();
        if (!reward) return;
        flyCash(reward->CashAmount());
        KorbEventTrackHelper::Get(InstantCashOffer.rewardBehavior).ExtraCash(*reward).Send();
    });
}

}  // namespace Velmora
