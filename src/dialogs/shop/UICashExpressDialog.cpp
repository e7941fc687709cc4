/*
 * Offers one pack of boosts, or a sold-out view when the shop has no such offer. OnInit asks the
 * shop for the offer once and picks the view; ShowOffer fills the texts and binds the button to
 * that same offer. Buying then either closes the dialog and shows the reward, or leads to the shop
 * with its shortage message.
 */
#include "dialogs/shop/UICashExpressDialog.h"

#include "backend/tracking/KorbEventTrackHelper.h"
#include "dialogs/rewards/UIRewardDisplayDialog.h"
#include "dialogs/shop/UIShopDialog.h"
#include "economy/BusinessService.h"
#include "economy/rewards/CashExpress.h"
#include "economy/shop/Shop.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "ui/buttons/UIButtonPro.h"

namespace Velmora {
namespace {

const Engine::Registered<UICashExpressDialog> registered;

// {0} is the number of boosts in the pack and {1} the hours of profit that one boost is worth.
constexpr std::string_view Templete_Cash_Express_Desc =
    "Purchase a <color=#CA3131>{0}-pack</color> of Cash Express boosts! Each <voffset=0.1em><sprite=8></voffset> boost "
    "instantly gives you {1} hours of profits!";
constexpr std::string_view Templete_Reward_Express_Times = "<voffset=0.04em><sprite=8></voffset> x{0}";
constexpr std::string_view Templete_Need_Coins = "<voffset=0.02em><size=+6><sprite=3></size></voffset><space=.2em>{0}";

}  // namespace

void UICashExpressDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("offerRoot", _offerRoot);
    fields.Required("soldOutRoot", _soldOutRoot);
    fields.Required("cashExpressDesc", _cashExpressDesc);
    fields.Required("rewardExpressTimes", _rewardExpressTimes);
    fields.Required("needCoins", _needCoins);
    fields.Required("okBtn", _okBtn);
}

void UICashExpressDialog::OnInit() {
    const auto offer = BusinessService::Instance().GetShop().GetCashExpressConsumable();
    _offerRoot->SetActive(offer.has_value());
    _soldOutRoot->SetActive(!offer);
    // Without an offer the texts stay unfilled and the button unbound, since their root is hidden.
    if (offer) ShowOffer(*offer);
    // Sent for the sold-out view as well.
    KorbEventTrackHelper::Get("show_buy_cash_express").Send();
}

void UICashExpressDialog::ShowOffer(const VoskClient::CashExpressConsumable& offer) {
    const int boosts = offer.reward_express_times;
    _cashExpressDesc->SetText(FormatText(Templete_Cash_Express_Desc, boosts, CashExpress::RewardCashTimeInHours));
    _rewardExpressTimes->SetText(FormatText(Templete_Reward_Express_Times, boosts));
    _needCoins->SetText(FormatText(Templete_Need_Coins, offer.need_coins));
    // The offer is captured by value, because the one in OnInit is a local that ends before any
    // tap.
    _okBtn->Bind(*this, [this, offer] { OnClickBuy(offer); });
}

void UICashExpressDialog::OnClickBuy(const VoskClient::CashExpressConsumable& offer) {
    // BuyCashExpress both tries the purchase and tells whether it succeeded. On refusal this
    // dialog isn't closed, and neither the reward nor the purchase event follows.
    if (!BusinessService::Instance().GetShop().BuyCashExpress(offer)) return UIShopDialog::Show().ShowNotEnoughMsg();
    Close();
    UIRewardDisplayDialog::Show(UIRewardDisplayDialog::RewardType::CashExpress, offer.reward_express_times);
    KorbEventTrackHelper::Get("buy_cash_express").Send();
}

}  // namespace Velmora
