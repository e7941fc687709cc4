/*
 * Turns a tap into a video page for the free bonus. The base classes show and hide the button with
 * the creator's state; OnButtonClicked supplies the claim, which the page runs later. That claim
 * takes the reward from the creator, shows a popup and sends the tracking event.
 */
#include "hud/side/offers/FreeBonusButton.h"

#include "ads/AdPlace.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "dialogs/rewards/UIRewardDisplayDialog.h"
#include "economy/offers/FreeBonusCreator.h"
#include "engine/scene/ComponentTypes.h"

namespace Velmora {
namespace {

const Engine::Registered<FreeBonusButton> registered;

constexpr VideoOffer FreeBonusOffer{
    .type = CreatorType::FreeBonus,
    .adPlace = AdPlace::FreeBonus,
    .appearedBehavior = "show_freebonus",
    .tapBehavior = "show_freebonus_page",
    .rewardBehavior = "get_reward_freebonus",
};

/// Cash has no popup.
void ShowRewardPopup(const RewardItem& reward) {
    using enum UIRewardDisplayDialog::RewardType;
    if (reward.IsTicketsReward()) {
        UIRewardDisplayDialog::Show(GoldTicket, reward.Count());
    } else if (reward.IsCoinsReward()) {
        UIRewardDisplayDialog::Show(Coin, reward.Count());
    } else if (reward.IsCashExpressReward()) {
        UIRewardDisplayDialog::Show(CashExpress, reward.Count());
    }
}

}  // namespace

FreeBonusButton::FreeBonusButton() : OfferButton(FreeBonusOffer) {}

void FreeBonusButton::OnButtonClicked() {
    auto* creator = Offer().FindCreator<FreeBonusCreator>();
    if (!creator) return;

    // The claim can run after this button is gone; the popup is then dropped, while the reward is
    // still claimed and tracked.
    const auto showPopup = WhileAlive(*this, &ShowRewardPopup);
    Offer().OpenPage(creator->PreviewBonus(), ShowupTime(), [creator, showPopup] {
        const std::optional<RewardItem> reward = creator->ClaimBonus();
        // An empty claim brings neither popup nor event.
        if (!reward) return;
        showPopup(*reward);
        KorbEventTrackHelper::Get(FreeBonusOffer.rewardBehavior).RewardType(*reward).Send();
    });
}

}  // namespace Velmora
