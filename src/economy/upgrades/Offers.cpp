// The part of BusinessService that sells upgrades and managers and applies their effects.

#include <fmt/format.h>

#include "backend/tracking/KorbEventTrackHelper.h"
#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/business/Business.h"
#include "economy/prestige/Angel.h"
#include "economy/upgrades/BusinessManager.h"
#include "economy/upgrades/Upgradeable.h"
#include "foundation/numbers/Rounding.h"
#include "foundation/tables/DataManager.h"

namespace Velmora {
namespace {

// Stands for "nothing bought" in the tracked id range, which then reads "-1~-1".
constexpr int NoUpgradeId = -1;

// Looks at the first waiting offer alone, so the list order decides: with 15 to spend and waiting
// prices of 20 and 10, in that order, the answer is null. The pointer returned shares ownership,
// so it stays valid when the purchase takes the offer off the list.
template <class Offer>
std::shared_ptr<Offer> FirstIfAffordable(const BusinessService::List<Offer>& offers) {
    // The red dots ask while a purchase is being paid for, when its offer is still on the list.
    const auto first = std::ranges::find(offers, OrderState::Waiting, &Offer::GetOrderState);
    return first != offers.end() && (*first)->CanBuy() ? *first : nullptr;
}

/// A view may still hold one of them, and must not sell it beside the offer that takes its place.
template <class Offer>
void WithdrawAll(BusinessService::List<Offer>& offers) {
    for (const auto& offer : offers) offer->Withdraw();
    offers.clear();
}

template <class Offer>
void Remove(BusinessService::List<Offer>& offers, const Offer& sold) {
    std::erase_if(offers, [&](const auto& offer) { return offer.get() == &sold; });
}

}  // namespace

// Upgrades

void BusinessService::RefreshUpgradeables() {
    // The sum and the table are emptied first because OfferUpgrades applies the effects of bought
    // upgrades again; without this, a refresh would count them once more.
    _upgradeableAngelBonus = 0;
    TableOf(BonusSource::FromUpgrade).Clear();

    const DataManager& tables = DataManager::Instance();
    OfferUpgrades(tables.CashUpgradeConfigs(), Progress().CompleteCashUpgradeableIds(), _cashUpgradeables);
    OfferUpgrades(tables.AngelUpgradeConfigs(), Progress().CompleteAngelUpgradeableIds(), _angelUpgradeables);
}

// Splits a table into bought upgrades, whose effects are applied again, and the rest, which go on
// sale. The handlers keep a reference to `offers`, so it has to be a list that outlives them, such
// as a member of the service.
void BusinessService::OfferUpgrades(const std::vector<UpgradeConfig>& configs, const std::vector<int>& boughtIds,
                                    List<Upgradeable>& offers) {
    WithdrawAll(offers);
    for (const UpgradeConfig& config : configs) {
        if (Contains(boughtIds, config.Id)) {
            // The customers that an upgrade gave are in the save already.
            if (config.UpgradeType != UpgradeType::AddCustomer) OnProfitUpgradeableBonus(config);
            continue;
        }
        offers.push_back(std::make_shared<Upgradeable>(config));
        // Runs inside Upgrade, which holds its own pointer to the offer, so removing it here does
        // not destroy it while its event is still being raised.
        offers.back()->OnUpgradeableUpgraded.Subscribe(*this, [this, &offers](Upgradeable& sold) {
            OnProfitUpgradeableBonus(sold.GetUpgradeConfig());
            Remove(offers, sold);
        });
    }
}

void BusinessService::OnProfitUpgradeableBonus(const UpgradeConfig& config) {
    const int businessId = config.InfluenceBusinessId;
    switch (config.UpgradeType) {
        case UpgradeType::BusinessRevenueProfit:
            return ProfitBonus(businessId, BonusType::RevenueProfit, config.UpgradeAmount, BonusSource::FromUpgrade);
        case UpgradeType::BusinessCostDown:
            return ProfitBonus(businessId, BonusType::CostProfit, config.UpgradeAmount, BonusSource::FromUpgrade);
        case UpgradeType::AngelProfit:
            // The amount is a percentage: 5 adds 0.05 to the sum, and a second such upgrade makes
            // it 0.10.
            _upgradeableAngelBonus += config.UpgradeAmount / 100;
            return FlushAllRevenue();
        case UpgradeType::AddCustomer:
            return GiveCustomers(businessId, RoundToInt(config.UpgradeAmount));
        case UpgradeType::AutoCollect:
            return Automate(businessId);
    }
}

// Building counts as one of the customers given: 10 for a business not yet built means one build
// and 9 added, while 0 still builds it but adds none. An unknown id does nothing.
void BusinessService::GiveCustomers(int businessId, int quantity) {
    const auto business = FindBusinessById(businessId);
    if (!business) return;
    if (!business->IsBuilt()) {
        business->Build(false);
        quantity = std::max(0, quantity - 1);
    }
    business->AddCustomers(quantity, BigNumber(), false);
}

// An upgrade and a manager can both automate the same business, and a refresh applies them again,
// so one that already collects by itself is left alone.
void BusinessService::Automate(int businessId) {
    const auto business = FindBusinessById(businessId);
    if (business && !business->HasAutoCollect()) business->UnlockAutoCollect();
}

std::shared_ptr<Upgradeable> BusinessService::GetPrimaryAffordableUpgradeable(CostType costType) const {
    if (costType == CostType::Cash) return FirstIfAffordable(_cashUpgradeables);
    if (costType == CostType::Angel) return FirstIfAffordable(_angelUpgradeables);
    return nullptr;
}

// Buys from the head of the list until the first waiting offer can't be paid. The loop moves on
// because CanBuy has just held, so Upgrade goes through and its handler takes the offer off the
// list.
void BusinessService::UpgradeAll(CostType costType) {
    const bool withAngels = costType == CostType::Angel;
    // Worked out once, before the first purchase, so that spending angels in the loop does not
    // change the limit for the whole run.
    BigNumber angelBudget = _angel->AlreadyGotAngelBonus().AngelAmount.Times(Angel::HighAngelPrice);
    int firstId = NoUpgradeId;
    int lastId = NoUpgradeId;

    // Paired with EndBlockedFlushes below, which has to run after an early stop too, so leave the
    // loop with break and not with return.
    _blockFlushBonus = true;
    while (const auto offer = GetPrimaryAffordableUpgradeable(costType)) {
        if (withAngels) {
            // The price has to be strictly below what is left of the budget: with 100 left, an
            // upgrade for 100 ends the run.
            if (!angelBudget.IsBiggerThan(offer->UpgradeCost())) break;
            angelBudget.Minus(offer->UpgradeCost());
        }
        lastId = offer->UpgradeableId();
        if (firstId == NoUpgradeId) firstId = lastId;
        offer->Upgrade();
    }
    EndBlockedFlushes();

    KorbEventTrackHelper::Get("buy_all_upgrades")
        .UpgradeRange(fmt::format("{}~{}", firstId, lastId))
        .Method(withAngels ? "Angel" : "Cash")
        .Send();
}

bool BusinessService::IsSupportUpgradeAll() const {
    return Progress().CanUpgradeAll();
}

// Stored before the event, so a listener that asks IsSupportUpgradeAll gets the new answer.
void BusinessService::SetIsSupportUpgradeAll(bool isSupported) {
    Progress().CanUpgradeAll = isSupported;
    CanUpgradeAllUpdate.Raise(isSupported);
}

// Managers

void BusinessService::RefreshManagers() {
    WithdrawAll(_cashBusinessManagers);
    WithdrawAll(_angelBusinessManagers);
    // Cleared because the loop below applies the bonuses of hired managers again.
    TableOf(BonusSource::FromManager).Clear();

    // A manager not yet hired whose price is in neither cash nor angels gets no offer.
    for (const ManagerConfig& config : DataManager::Instance().ManagerConfigs()) {
        if (Contains(Progress().BuyManagerIds(), config.Id)) {
            OnProfitManagerBonus(config);
        } else if (config.BuyManagerCostCurrency == CostType::Cash) {
            OfferManager(config, _cashBusinessManagers);
        } else if (config.BuyManagerCostCurrency == CostType::Angel) {
            OfferManager(config, _angelBusinessManagers);
        }
    }
}

void BusinessService::OfferManager(const ManagerConfig& config, List<BusinessManager>& offers) {
    offers.push_back(std::make_shared<BusinessManager>(config));
    offers.back()->OnManagerBought.Subscribe(*this, [this, &offers](BusinessManager& hired) {
        OnProfitManagerBonus(hired.GetManagerConfig());
        Remove(offers, hired);
    });
}

void BusinessService::OnProfitManagerBonus(const ManagerConfig& config) {
    const int businessId = config.InfluenceBusinessId;
    switch (config.ManagerType) {
        case ManagerType::AutoCollect:
            return Automate(businessId);
        case ManagerType::ExpandCostLower:
            return ProfitBonus(businessId, BonusType::CostProfit, config.ProfitAmount, BonusSource::FromManager);
        case ManagerType::ExpandCostLowerAndShowCashPerSec:
            ProfitBonus(businessId, BonusType::CostProfit, config.ProfitAmount, BonusSource::FromManager);
            if (const auto business = FindBusinessById(businessId)) business->SetCanShowCashPerSec(true);
            return;
        case ManagerType::QuickBuy:
            return SetIsSupportUpgradeAll(true);
    }
}

std::shared_ptr<BusinessManager> BusinessService::GetPrimaryAffordableManager(CostType costType) const {
    if (costType == CostType::Cash) return FirstIfAffordable(_cashBusinessManagers);
    if (costType == CostType::Angel) return FirstIfAffordable(_angelBusinessManagers);
    return nullptr;
}

}  // namespace Velmora
