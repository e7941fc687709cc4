#include "pacing/Deal.h"

#include <span>

#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/business/Breakpoint.h"
#include "economy/business/Business.h"
#include "economy/business/MultiBuyService.h"
#include "economy/goals/GoalService.h"
#include "economy/goals/MainGoalStrategy.h"
#include "economy/prestige/Angel.h"
#include "economy/upgrades/BusinessManager.h"
#include "economy/upgrades/Upgradeable.h"

namespace Pacing {
namespace {

using namespace Velmora;

/// A rich player does not buy prisoners one by one, but as many as this share of the cash pays for.
constexpr double BatchShareOfCash = 0.05;
/// The player looks no further down the list of upgrades.
constexpr std::size_t UpgradesInView = 12;

BusinessService& Economy() {
    return BusinessService::Instance();
}

double PriceOf(const Business& business, int prisoners) {
    return MultiBuyService::GetLevelUpTotalCost(business, prisoners).RevertToDouble();
}

/// What the milestones of a track that lie above `from`, up to `to`, multiply the income by.
double MilestoneFactor(int trackId, int from, int to) {
    double factor = 1;
    for (const BreakpointConfig& milestone : Economy().FindBreakpointById(trackId)->BreakpointsConfig()) {
        if (milestone.Level > from && milestone.Level <= to) factor *= milestone.Bonus.BonusAmount;
    }
    return factor;
}

double GainOfPrisoners(const Business& business, int prisoners) {
    if (!business.IsBuilt()) return 0;
    const int from = business.CustomerCount();
    const int to = from + prisoners;
    return IncomeOf(business.BusinessId()) * (MilestoneFactor(business.BusinessId(), from, to) * to / from - 1);
}

void BuyUpTo(Business& business, int prisoners) {
    const int affordable = std::min(prisoners, MultiBuyService::FindMax(business).quantity);
    business.AddCustomers(affordable, MultiBuyService::GetLevelUpTotalCost(business, affordable), true);
}

Deal Prisoners(Business& business, int prisoners) {
    return {.price = PriceOf(business, prisoners),
            .instalment = PriceOf(business, 1),
            .gain = GainOfPrisoners(business, prisoners),
            .businessId = business.BusinessId(),
            .buy = [&business, prisoners] { BuyUpTo(business, prisoners); }};
}

int ComfortableBatch(const Business& business) {
    int prisoners = 1;
    while (PriceOf(business, 2 * prisoners) <= BatchShareOfCash * Cash()) prisoners *= 2;
    return prisoners;
}

Deal Building(Business& business) {
    const BusinessConfig& config = business.GetBusinessConfig();
    const double revenue =
        config.BaseRevenue.Clone().Times(Economy().GetAngel().CurrentAngelBonusProfit()).RevertToDouble();
    return {.price = business.FundamentalCost().RevertToDouble(),
            .gain = revenue / config.ProductionDuration,
            .businessId = business.BusinessId(),
            .isWanted = true,
            .buy = [&business] { business.Build(true); }};
}

/// Bringing every business to a level. It is priced as a whole and bought a business at a time, the cheapest first.
Deal Everywhere(int level) {
    const Business& least = *Economy().TheLeastCustomerBusiness();
    Deal deal;
    for (const auto& business : Economy().AllBusinesses()) {
        const int missing = std::max(0, level - business->CustomerCount());
        if (missing == 0) continue;
        const Deal part = Prisoners(*business, missing);
        deal.price += part.price;
        deal.gain += part.gain;
        if (deal.instalment && deal.instalment <= part.instalment) continue;
        deal.instalment = part.instalment;
        deal.buy = part.buy;
    }
    deal.gain = (Income() + deal.gain) * MilestoneFactor(AllBusinessesId, least.CustomerCount(), level) - Income();
    return deal;
}

/// Cheaper prisoners count as half as much more income.
double GainOfPriceCut(int businessId, double percent) {
    return IncomeOf(businessId) * percent / 100 / 2;
}

double GainOf(const UpgradeConfig& upgrade) {
    const int id = upgrade.InfluenceBusinessId;
    switch (upgrade.UpgradeType) {
        case UpgradeType::BusinessRevenueProfit:
            return IncomeOf(id) * (upgrade.UpgradeAmount - 1);
        case UpgradeType::AngelProfit:
            if (!Economy().GetAngel().HasClaimed()) return 0;
            return Income() * upgrade.UpgradeAmount / 100 / Economy().GetAngel().PerAngelProfit();
        case UpgradeType::AddCustomer:
            return GainOfPrisoners(*Economy().FindBusinessById(id), static_cast<int>(upgrade.UpgradeAmount));
        case UpgradeType::BusinessCostDown:
            return GainOfPriceCut(id, upgrade.UpgradeAmount);
        case UpgradeType::AutoCollect:
            return 0;
    }
    return 0;
}

/// Null when the chain is finished or its task is done.
const GoalSubItem* OpenTask() {
    const GoalSubItem* task = GoalService::Instance().GetMainGoalStrategy().MainGoalItem().get();
    return task && !task->CanClaimGoal() ? task : nullptr;
}

void AddBusinesses(std::vector<Deal>& deals) {
    for (const auto& business : Economy().AllBusinesses()) {
        if (!business->IsBuilt()) continue;
        deals.push_back(Prisoners(*business, ComfortableBatch(*business)));
        const auto track = Economy().FindBreakpointById(business->BusinessId());
        if (track->IsFinished()) continue;
        deals.push_back(Prisoners(*business, track->CurrentBreakpointLevel() - business->CustomerCount()));
    }

    const auto trackOfAll = Economy().FindBreakpointById(AllBusinessesId);
    if (!Economy().NotBuiltBusinesses().empty()) {
        deals.push_back(Building(*Economy().NotBuiltBusinesses().front()));
    } else if (!trackOfAll->IsFinished()) {
        deals.push_back(Everywhere(trackOfAll->CurrentBreakpointLevel()));
    }
}

void AddUpgrades(std::vector<Deal>& deals) {
    const auto& upgrades = Economy().CashUpgradeables();
    const bool isTask = OpenTask() && OpenTask()->GetGoalType() == GoalType::UpgradeTimes;
    for (const auto& upgrade : std::span(upgrades).first(std::min(UpgradesInView, upgrades.size()))) {
        deals.push_back({.price = upgrade->UpgradeCost().RevertToDouble(),
                         .gain = GainOf(upgrade->GetUpgradeConfig()),
                         .isWanted = isTask,
                         .buy = [upgrade] { upgrade->Upgrade(); }});
    }
}

void AddManagers(std::vector<Deal>& deals) {
    for (const auto& manager : Economy().CashBusinessManagers()) {
        const ManagerConfig& config = manager->GetManagerConfig();
        const int id = config.InfluenceBusinessId;
        const bool runsIt = config.ManagerType == ManagerType::AutoCollect;
        if (!Economy().FindBusinessById(id)->IsBuilt()) continue;
        if (runsIt && Economy().FindBusinessById(id)->HasAutoCollect()) continue;
        deals.push_back({.price = config.BuyManagerCostAmount.RevertToDouble(),
                         .gain = runsIt ? IncomeOf(id) : GainOfPriceCut(id, config.ProfitAmount),
                         .isWanted = runsIt,
                         .buy = [manager] { manager->Buy(); }});
    }
}

/// The prisoners that the main task asks for, if it asks for any that can be had.
std::optional<Deal> PrisonersForTask(const GoalSubItem& task) {
    const int level = static_cast<int>(task.MaxProgress());
    if (task.GetGoalType() == GoalType::ExpandBusinessNToLevelM) {
        Business& business = *Economy().FindBusinessById(task.TheBusinessId());
        if (business.IsBuilt()) return Prisoners(business, level - business.CustomerCount());
    }
    if (task.GetGoalType() == GoalType::ExpandAllBusinessesToLevelM && Economy().NotBuiltBusinesses().empty()) {
        return Everywhere(level);
    }
    return std::nullopt;
}

void AddTask(std::vector<Deal>& deals) {
    std::optional<Deal> deal = OpenTask() ? PrisonersForTask(*OpenTask()) : std::nullopt;
    if (!deal) return;
    deal->isWanted = true;
    deals.push_back(std::move(*deal));
}

}  // namespace

std::vector<Deal> CashDeals() {
    std::vector<Deal> deals;
    AddBusinesses(deals);
    AddUpgrades(deals);
    AddManagers(deals);
    AddTask(deals);
    return deals;
}

double Income() {
    double sum = 0;
    for (const auto& business : Economy().AllBusinesses()) sum += business->PerSecRevenueAnyTime().RevertToDouble();
    return sum;
}

double IncomeOf(int businessId) {
    if (businessId == AllBusinessesId) return Income();
    return Economy().FindBusinessById(businessId)->PerSecRevenueAnyTime().RevertToDouble();
}

double Cash() {
    return Progress().Cash().RevertToDouble();
}

}  // namespace Pacing
