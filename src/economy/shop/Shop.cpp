/*
 * Sells the offers of the remote configuration, some for coins and the coin packs themselves for
 * real money. A purchase with coins first passes CanBuy, then delivers the goods and takes the
 * price. Coin packs are paid for through IAPHelper and are granted either in the callback of
 * PurchaseCoins or by GrantPurchase, and both end in GrantPack. Time skips and boosts act on
 * revenue: a skip pays it in advance, and a boost is saved and adds to it for good.
 */
#include "economy/shop/Shop.h"

#include <numeric>

#include <fmt/format.h>

#include "ads/purchases/IAPHelper.h"
#include "backend/config/VoskConfigCache.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "economy/BusinessService.h"
#include "economy/Progress.h"

namespace Velmora {
namespace {

using namespace VoskClient;

constexpr double SecondsPerDay = 86'400;

const VoskBonusConfig& Offers() {
    return VoskConfigCache::Instance().RemoteConfig().bonus_config;
}

/// An offer that is not sound is never sold, whatever the player owns.
template <class Offer>
bool CanBuy(const Offer& offer) {
    return offer.IsSound() && Player().CanAfford(Currency::Coins, offer.need_coins);
}

void LogEvent(const std::string& name, const std::string& value) {
    TrackService::Instance().LogEvent(name, TrackHelper::CommonEventKey, value);
}

void TrackPurchaseStep(const std::string& name, const CoinIAP& pack) {
    LogEvent(name, pack.product_id);
    KorbEventTrackHelper::Get(name).ProductId(pack.product_id).Price(pack.price).Send();
}

void GrantPack(const CoinIAP& pack, const Platform::Product& product) {
    Player().AddCurrency(Currency::Coins, pack.reward_coins, "buy_iap");
    // The callback holds its own copy of the pack, because the caller's may be gone when it runs;
    // in GrantPurchase the pack lives in a local list.
    TrackService::Instance().LogIapPurchase(product, pack.price, [pack] { TrackPurchaseStep("check_buy_iap", pack); });
    TrackPurchaseStep("success_buy_iap", pack);
}

}  // namespace

// The lists are returned as copies, so an offer on display does not change under the caller when
// the configuration does.
std::vector<TimeSkipConsumable> Shop::TimeSkipConsumables() const {
    return Offers().time_skip;
}

std::vector<IncomeBoostConsumable> Shop::IncomeBoostConsumables() const {
    return Offers().income_boost;
}

std::vector<CoinIAP> Shop::CoinIaps() const {
    return Offers().buy_coins;
}

std::optional<GoldTicketsConsumable> Shop::GetGoldTicketsConsumable() const {
    return Offers().gold_tickets;
}

std::optional<CashExpressConsumable> Shop::GetCashExpressConsumable() const {
    return Offers().cash_express;
}

double Shop::PermanentPropProfit() const {
    const std::vector<int>& boosts = Progress().PurchasedProfits();
    // Boosts add up and do not multiply: 3 and 10 give 13. Without any the sum is 0.
    return std::accumulate(boosts.begin(), boosts.end(), 0.0);
}

BigNumber Shop::GetSkipConsumableRewardCashAmount(const TimeSkipConsumable& offer) const {
    // Priced at the revenue of this moment: at 5 cash per second, two days are worth 864,000.
    return BusinessService::Instance().GetLogicPerSecondRevenue().Times(offer.skip_days * SecondsPerDay);
}

bool Shop::BuyTimeSkipProp(const TimeSkipConsumable& offer) {
    if (!CanBuy(offer)) return false;
    Player().SpendCurrency(Currency::Coins, offer.need_coins, "buy_skiptime");
    Player().AddCurrency(Currency::Cash, GetSkipConsumableRewardCashAmount(offer), "unknown");
    LogEvent("buy_timewarps", fmt::format("skip_{}_in_days", offer.skip_days));
    return true;
}

bool Shop::BuyMultipleProfitProp(const IncomeBoostConsumable& offer) {
    if (!CanBuy(offer)) return false;
    // Every purchase adds an entry, so buying the same boost twice counts it twice.
    Progress().PurchasedProfits.Edit().push_back(offer.boost);
    Player().SpendCurrency(Currency::Coins, offer.need_coins, "buy_profit_prop");
    LogEvent("buy_income_boost", fmt::format("income_boost_x{}", offer.boost));
    // Raised after the boost is saved, so listeners that ask for PermanentPropProfit get the new
    // sum.
    OnPropBonusUpdate.Raise(*this);
    return true;
}

bool Shop::BuyGoldTickets(const GoldTicketsConsumable& offer) {
    if (!CanBuy(offer)) return false;
    // CanBuy has already confirmed the coins, so the tickets can be added before the price is
    // taken.
    Player().AddCurrency(Currency::GoldTickets, offer.reward_tickets, "unknown");
    Player().SpendCurrency(Currency::Coins, offer.need_coins, "buy_gold_tickets");
    return true;
}

bool Shop::BuyCashExpress(const CashExpressConsumable& offer) {
    if (!CanBuy(offer)) return false;
    Player().AddCashExpressTimes(offer.reward_express_times);
    Player().SpendCurrency(Currency::Coins, offer.need_coins, "buy_cash_express");
    return true;
}

void Shop::PurchaseCoins(const CoinIAP& pack, std::function<void(bool)> purchaseResult) {
    // Tracked before the store is asked, so it also counts attempts that fail or are abandoned.
    TrackPurchaseStep("click_iap", pack);
    // The outcome arrives through a callback, so the pack is captured by value and the caller's
    // handler is moved in.
    auto onResult = [pack, purchaseResult = std::move(purchaseResult)](bool success, const Platform::Product* product) {
        // The product is read only on success. The caller's handler, which may be empty, runs
        // after the grant and so finds the coins already added.
        if (success) GrantPack(pack, *product);
        if (purchaseResult) purchaseResult(success);
    };
    IAPHelper::Instance().Purchase(pack.product_id, std::move(onResult));
}

bool Shop::GrantPurchase(const Platform::Product& product) {
    const std::vector<CoinIAP> packs = CoinIaps();
    // The pack is looked up by product id among the current offers. An id that is not there grants
    // nothing and returns false, which leaves the purchase for the caller to deal with.
    const auto pack = std::ranges::find(packs, product.id, &CoinIAP::product_id);
    if (pack == packs.end()) return false;
    GrantPack(*pack, product);
    return true;
}

}  // namespace Velmora
