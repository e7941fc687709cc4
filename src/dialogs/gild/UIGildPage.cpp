/*
 * Sells gold tickets for cash in a count the player sets, and for diamonds as a fixed offer from
 * the shop. Setup binds the buttons and starts at the smallest count; after that SetExchangeCount
 * is the one place where the count and its two cached prices change, and it redraws the texts and
 * buttons from them. OnLateFrame calls it again when the cash balance has made the buttons out of
 * date. Refresh only hands the tab index to the page transition, which reports back through
 * OnPageStateChange. OnRecycle undoes what Setup started.
 */
#include "dialogs/gild/UIGildPage.h"

#include "backend/tracking/KorbEventTrackHelper.h"
#include "dialogs/rewards/UIRewardDisplayDialog.h"
#include "dialogs/shop/UIShopDialog.h"
#include "dialogs/tabs/TwoPageTransition.h"
#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/prestige/Gild.h"
#include "economy/shop/Shop.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "guide/GuideService.h"
#include "hud/bars/GildCoinBar.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/loot/CurrencyOffsetService.h"
#include "ui/loot/LootUtils.h"
#include "ui/services/GildViewService.h"

namespace Velmora {
namespace {

const Engine::Registered<UIGildPage> registered;

// Argument 0 is the price and argument 1 the colour that marks it as affordable or not.
constexpr std::string_view CashExchangeCostFormat =
    "Expend:<space=.3em><voffset=0.1em><size=+6><sprite=0></size></voffset> <color={1}>{0}</color>";
constexpr std::string_view CashExchangeNumFormat = "<space=.4em><size=+20><sprite=5></size> x{0}";
constexpr std::string_view DiamondExchangeCostFormat = "<size=-5><sprite=3></size><space=.3em>{0}";
constexpr std::string_view DiamondExchangeNumFormat = "Gold Coins x{0}";
constexpr std::string_view AffordableColor = "#ffffff";
constexpr std::string_view UnaffordableColor = "#e23f3f";

bool HasCash(const BigNumber& price) {
    return Player().CanAfford(Currency::Cash, price);
}

void ExchangeWithDiamonds(const VoskClient::GoldTicketsConsumable& offer) {
    // A failed purchase ends in the shop with its message; the reward dialog and the tracking
    // event are reached only after a successful one.
    if (!BusinessService::Instance().GetShop().BuyGoldTickets(offer)) return UIShopDialog::Show().ShowNotEnoughMsg();
    UIRewardDisplayDialog::Show(UIRewardDisplayDialog::RewardType::GoldTicket, offer.reward_tickets);
    KorbEventTrackHelper::Get("exchange_goldcoin").ExchangeGoldTickets("diamond", offer.reward_tickets).Send();
}

}  // namespace

void UIGildPage::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("gildCoinBar", _gildCoinBar);
    fields.Required("diamondExchangeRootTrans", _diamondExchangeRootTrans);
    fields.Required("cashExchangeCostTMP", _cashExchangeCostTMP);
    fields.Required("cashExchangeNumTMP", _cashExchangeNumTMP);
    fields.Required("diamondExchangeCostTMP", _diamondExchangeCostTMP);
    fields.Required("diamondExchangeNumMP", _diamondExchangeNumMP);
    fields.Required("exchangeGoldTicketWithCashBtn", _exchangeGoldTicketWithCashBtn);
    fields.Required("exchangeGoldTicketWithDiamondBtn", _exchangeGoldTicketWithDiamondBtn);
    fields.Required("addExchangeCountBtn", _addExchangeCountBtn);
    fields.Required("minusExchangeCountBtn", _minusExchangeCountBtn);
    fields.Required("pageTransition", _pageTransition);
}

void UIGildPage::Setup() {
    LoadUnlockView();
    // The routine waits a frame before it sets the bar up, so nothing here may count on that being
    // done when Setup returns.
    StartRoutine(SetupGildCoinBar());
    _pageTransition->Setup();
    _pageTransition->OnPageStateChange.Subscribe(*this, [this](bool shown) { OnPageStateChange(shown); });
    KorbEventTrackHelper::Get("show_goldcoin_page").CurrentGoldCoin(Progress().GoldTickets()).Send();
}

void UIGildPage::LoadUnlockView() {
    _gildCoinBar->RefreshView();
    LoadDiamondOffer();
    _exchangeGoldTicketWithCashBtn->Bind(*this, [this] { OnClickExchangeGoldTicketWithCash(); });
    // The handler has no upper limit of its own; the button's state is what depends on the price
    // of one more ticket.
    _addExchangeCountBtn->Bind(*this, [this] { SetExchangeCount(_goldTicketExchangeCount + 1); });
    _minusExchangeCountBtn->Bind(*this, [this] { SetExchangeCount(_goldTicketExchangeCount - 1); });
    SetExchangeCount(CashExchangeNumMin);
}

void UIGildPage::LoadDiamondOffer() {
    const auto offer = BusinessService::Instance().GetShop().GetGoldTicketsConsumable();
    // Without an offer the whole diamond section is hidden and its button is left unbound.
    _diamondExchangeRootTrans->SetActive(offer.has_value());
    if (!offer) return;
    _diamondExchangeCostTMP->SetText(FormatText(DiamondExchangeCostFormat, offer->need_coins));
    _diamondExchangeNumMP->SetText(FormatText(DiamondExchangeNumFormat, offer->reward_tickets));
    // The offer is captured by value, because the local is gone by the time of a click. The click
    // therefore buys the same offer whose price and amount are on display.
    _exchangeGoldTicketWithDiamondBtn->Bind(*this, [offer] { ExchangeWithDiamonds(*offer); });
}

Engine::Routine UIGildPage::SetupGildCoinBar() {
    // By then the HUD's bar has given up being the tickets' target.
    co_await Engine::NextFrame();
    _gildCoinBar->Setup();
}

void UIGildPage::Refresh(int selectIndex) {
    _pageTransition->OnSelect(selectIndex);
}

void UIGildPage::OnPageStateChange(bool shown) {
    if (!shown) return;
    GuideService::Instance().CheckDialogTabOpen(DialogTabEnum::GildTab);
}

void UIGildPage::OnRecycle() {
    // Stopped first, so that a page recycled within its first frame does not have the bar set up
    // after the bar's own recycling below.
    StopAllRoutines();
    _gildCoinBar->OnRecycle();
    StopListening();
    CurrencyOffsetService::Instance().ClearAllCurrencyOffset();
}

// Static, so the info dialog can use it without a page. The result tells the caller whether to
// close, and the event is sent only when the mode was switched on.
bool UIGildPage::OnClickEnterGild() {
    GildViewService& gildView = GildViewService::Instance();
    if (!gildView.CanEnterGildState()) return false;
    gildView.SetGildStateOn(true);
    KorbEventTrackHelper::Get("click_to_gild").Send();
    return true;
}

// Compares what the cash covers now with what the two buttons show, and rebuilds only on a
// difference. If the selected count costs 100 and the cash drops from 120 to 90, the exchange
// button is still on while HasCash says no, so the price is recoloured and the buttons are reset
// with the count unchanged.
void UIGildPage::OnLateFrame() {
    const bool isCurrent = HasCash(_goldTicketExchangeCost) == _exchangeGoldTicketWithCashBtn->Interactable() &&
                           HasCash(_goldTicketExchangeCost1) == _addExchangeCountBtn->Interactable();
    if (!isCurrent) SetExchangeCount(_goldTicketExchangeCount);
}

void UIGildPage::SetExchangeCount(int count) {
    const Gild& gild = BusinessService::Instance().GetGild();
    // Keeps the count at one or more: a request for 0 becomes 1, and the prices are then taken for
    // 1 and 2 tickets.
    _goldTicketExchangeCount = std::max(count, CashExchangeNumMin);
    _goldTicketExchangeCost = gild.ExchangeMoneyCost(_goldTicketExchangeCount);
    // Asked for as a total for count + 1, since the plus button must know whether the larger
    // purchase as a whole is covered.
    _goldTicketExchangeCost1 = gild.ExchangeMoneyCost(_goldTicketExchangeCount + 1);
    RefreshExchangeCountDisplay();
    RefreshExchangeBtnState();
}

void UIGildPage::RefreshExchangeCountDisplay() {
    const std::string_view color = HasCash(_goldTicketExchangeCost) ? AffordableColor : UnaffordableColor;
    _cashExchangeCostTMP->SetText(FormatText(CashExchangeCostFormat, _goldTicketExchangeCost, color));
    _cashExchangeNumTMP->SetText(FormatText(CashExchangeNumFormat, _goldTicketExchangeCount));
}

void UIGildPage::RefreshExchangeBtnState() {
    _exchangeGoldTicketWithCashBtn->SetAffordable(HasCash(_goldTicketExchangeCost));
    _addExchangeCountBtn->SetAffordable(HasCash(_goldTicketExchangeCost1));
    // Depends on the count alone, not on cash, so an unaffordable count can still be lowered.
    _minusExchangeCountBtn->SetAffordable(_goldTicketExchangeCount > CashExchangeNumMin);
}

void UIGildPage::OnClickExchangeGoldTicketWithCash() {
    // Copied because the selection is reset to 1 further down, while the event after it must still
    // report the number bought. For 5 tickets, the animation and the event both get 5.
    const int count = _goldTicketExchangeCount;
    // A refused exchange leaves the chosen count as it was.
    if (!BusinessService::Instance().GetGild().ExchangeWithMoney(count)) return;
    const Engine::Vec2 origin = _exchangeGoldTicketWithCashBtn->Transform().WorldPosition();
    LootUtils::PlayGoldTicketAnimation(count, count, origin, Engine::SortingLayer::Dialog);
    SetExchangeCount(CashExchangeNumMin);
    KorbEventTrackHelper::Get("exchange_goldcoin").ExchangeGoldTickets("cash", count).Send();
}

}  // namespace Velmora
