/*
 * Sells gold tickets for cash and spends them on gilding, first business by business, then by
 * raising all of them together. The map's entries share their records with the saved progress, so
 * a level raised through the map also shows in HasGildAllBusinesses, which reads the save. That
 * check separates the two stages: the joint upgrade is refused until it holds.
 */
#include "economy/prestige/Gild.h"

#include "backend/tracking/KorbEventTrackHelper.h"
#include "economy/Progress.h"
#include "economy/notices/EventBus.h"
#include "foundation/tables/DataManager.h"
#include "platform/Log.h"

namespace Velmora {
namespace {

/// The row whose cost raises all businesses by a level; null at the top.
const BusinessGildConfig* NextLevelOfAll() {
    const std::vector<BusinessGildConfig>& levels = DataManager::Instance().businessGildConfigs();
    const int level = Progress().AllBusinessesGildLevel();
    // The level is itself the index of the next row: at level 1 the cost is in levels[1], since
    // row 0 prices the single gilding.
    return level >= 0 && level < std::ssize(levels) ? &levels[level] : nullptr;
}

}  // namespace

Gild::Gild() {
    // A new game has no gild records yet, so it starts at level 1.
    if (Progress().AllBusinessesGildLevel() <= 0 && HasGildAllBusinesses()) Progress().AllBusinessesGildLevel = 1;
    if (!Player().FeatureSwitcher.IsGildUnlocked()) {
        _cashObtained = Player().OnCashObtained.Subscribe([this](const BigNumber& cash) { OnCashObtained(cash); });
    }
    for (const BusinessConfig& business : DataManager::Instance().BusinessConfigs()) {
        _gildDictionary.emplace(business.Id, RecordOfBusiness(Progress().SpecificBusinessGildDataList, business.Id));
    }
}

void Gild::OnCashObtained(const BigNumber& lifetimeCash) {
    auto& isUnlocked = Player().FeatureSwitcher.IsGildUnlocked;
    // The subscription outlives the unlock, so later calls have to stop here. Cash exactly equal
    // to the requirement does not unlock yet.
    if (isUnlocked() || !lifetimeCash.IsBiggerThan(RequirementCashAmountToUnlockGild)) return;
    // Switched on before the events, so their listeners already find gilding unlocked.
    isUnlocked = true;
    EventBus::Instance().UnlockGild();
    OnGildUnlocked.Raise();
}

// Tickets

BigNumber Gild::ExchangeMoneyCost(int gildAmount) const {
    // This is the exponent of the price. With 2 tickets exchanged before and 3 wanted it is 4, so
    // the price is the starting price times 999 to the fourth power. An amount below 1 is priced
    // like 1.
    const double ticketsBefore = Progress().GoldTicketHistoryExchangeTimes() + (std::max(gildAmount, 1) - 1.0);
    // The exponent alone decides the price, so it serves as the cache key. The initial -1 matches
    // no real count, which forces the first calculation.
    if (ticketsBefore != _pricedTickets) {
        BigNumber growth;
        BigNumber::BigNumberPow(MoneyExchangeGildCostMultiplier, ticketsBefore, growth);
        _price = growth.Times(GildExchangeStartWith);
        _pricedTickets = ticketsBefore;
    }
    return _price;
}

bool Gild::ExchangeWithMoney(int gildAmount) {
    // Kept as a copy, because raising the exchange count below changes what ExchangeMoneyCost
    // returns.
    const BigNumber cost = ExchangeMoneyCost(gildAmount);
    if (gildAmount < 1 || !Player().CanAfford(Currency::Cash, cost)) return false;

    // Counted first, so that whoever hears of the new balances sees the new price.
    Progress().GoldTicketHistoryExchangeTimes += gildAmount;
    Player().SpendCurrency(Currency::Cash, cost, "unknown");
    Player().AddCurrency(Currency::GoldTickets, gildAmount, "unknown");
    return true;
}

// Gilding

BusinessGild* Gild::FindBusinessGildById(int businessId) {
    // Entries are added in the constructor and not removed, and a std::map does not move its
    // elements, so the pointer stays valid as long as this object.
    const auto found = _gildDictionary.find(businessId);
    return found == _gildDictionary.end() ? nullptr : &found->second;
}

// An id without an entry gives the neutral factor 1.
double Gild::BusinessGildProfit(int businessId) const {
    const auto found = _gildDictionary.find(businessId);
    return found == _gildDictionary.end() ? 1 : found->second.CurrentBonus();
}

// An empty list counts as all gilded, because all_of holds for it; the constructor relies on this
// for a new game.
bool Gild::HasGildAllBusinesses() {
    return std::ranges::all_of(Progress().SpecificBusinessGildDataList(),
                               [](const auto& record) { return record->GildLevel() > 0; });
}

bool Gild::CanUpgradeSpecificBusinessGildLevel(int businessId) const {
    const auto found = _gildDictionary.find(businessId);
    return found != _gildDictionary.end() && found->second.HasNextLevel() &&
           Player().CanAfford(Currency::GoldTickets, found->second.NumOfUpgradeRequirement());
}

bool Gild::UpgradeGildForSpecificBusiness(int influenceBusinessId) {
    if (!CanUpgradeSpecificBusinessGildLevel(influenceBusinessId)) return false;

    BusinessGild& gild = _gildDictionary.at(influenceBusinessId);
    // Charged before the level rises, since a gilded business has no next level and its
    // requirement becomes the largest int.
    Player().SpendCurrency(Currency::GoldTickets, gild.NumOfUpgradeRequirement(), "unknown");
    gild.RaiseLevel();
    OnSpecificBusinessGildUpgrade.Raise(gild);

    // A business can be gilded by itself just once, so this is reached with the last one and not
    // again.
    if (HasGildAllBusinesses()) {
        const int round = Progress().AllBusinessesGildLevel() + 1;
        KorbEventTrackHelper::Get("gild_round").BusinessId(influenceBusinessId).GildRound(round).Send();
        OnGildAllBusinesses.Raise();
    }
    return true;
}

bool Gild::CanUpgradeAllBusinessesGildLevel() const {
    if (!HasGildAllBusinesses()) {
        Platform::Log::Error("Error:complete upgrade all businesses to level 1 first!");
        return false;
    }
    const BusinessGildConfig* next = NextLevelOfAll();
    return next && Player().CanAfford(Currency::GoldTickets, next->GildCost);
}

bool Gild::UpgradeGildForAllBusinesses() {
    if (!CanUpgradeAllBusinessesGildLevel()) return false;

    // The price has to be read before the level goes up, or NextLevelOfAll would give the
    // following row, or null at the top.
    Player().SpendCurrency(Currency::GoldTickets, NextLevelOfAll()->GildCost, "unknown");
    Progress().AllBusinessesGildLevel += 1;
    // The businesses' own levels must keep step with the common one, because CurrentBonus picks
    // its row by them: at level 2 it reads row 1.
    for (auto& [id, gild] : _gildDictionary) gild.RaiseLevel();
    OnAllBusinessesGildUpgrade.Raise();
    return true;
}

}  // namespace Velmora
