#include "pacing/SensiblePlayer.h"

#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/bubbles/BusinessBubble.h"
#include "economy/business/Business.h"
#include "economy/goals/GoalService.h"
#include "economy/goals/MainGoalStrategy.h"
#include "economy/offers/QuestionCreator.h"
#include "economy/prestige/Angel.h"
#include "economy/prestige/Gild.h"
#include "economy/rewards/CashExpress.h"
#include "economy/upgrades/BusinessManager.h"
#include "economy/upgrades/Upgradeable.h"
#include "pacing/Deal.h"

namespace Pacing {
namespace {

using namespace Velmora;
using namespace std::chrono_literals;

/// What costs less than this share of the cash is bought without a thought.
constexpr double PocketMoneyShare = 0.01;
/// How long the player saves for what is wanted, unless something else pays for itself sooner.
constexpr double PatienceSeconds = 240;
constexpr double TicketShareOfCash = 0.5;
constexpr double PriceShareOfOfficers = 0.03;
/// A task that asks for a reset is worth one that adds only this share to the officers.
constexpr double ResetGainForTask = 0.25;
/// A reset needs this much of the visit to get the businesses running again.
constexpr std::chrono::seconds RebuildTime = 7min;
/// Of a visit: the time for the cash express, and for buying something rather than leaving with nothing.
constexpr std::chrono::seconds LastMoments = 3min;

BusinessService& Economy() {
    return BusinessService::Instance();
}

MainGoalStrategy& Tasks() {
    return GoalService::Instance().GetMainGoalStrategy();
}

void StartBestIdleBusiness() {
    Business* best = nullptr;
    for (const auto& business : Economy().AllBusinesses()) {
        if (!business->IsBuilt() || business->IsProducing()) continue;
        if (!best || business->PerSecRevenueAnyTime() > best->PerSecRevenueAnyTime()) best = business.get();
    }
    if (best) best->StartProduction(true);
}

void CollectRewards() {
    for (const auto& [id, bubble] : Economy().BubbleDictionary()) bubble->CollectBubble();
    if (Tasks().MainGoalItem() && Tasks().MainGoalItem()->CanClaimGoal()) Tasks().ClaimGoal();
}

bool TaskAsksForReset() {
    const auto& task = Tasks().MainGoalItem();
    return task &&
           (task->GetGoalType() == GoalType::ClaimTimes || task->GetGoalType() == GoalType::ClaimInCurrentPeriod);
}

bool IsResetWorthwhile(const Angel& angel) {
    const double pending = angel.WillClaimAngelAmount().RevertToDouble();
    const double claimed = Progress().LastClaimedAngelAmount().RevertToDouble();
    const double forEscape = Angel::RequirementAngelAmountOfEscape.RevertToDouble();
    if (!angel.IsClaimAngelUnlocked() || pending < Angel::NeedNotifyAngelAmount.RevertToDouble()) return false;
    if (claimed < forEscape && claimed + pending >= forEscape) return true;
    return pending >= claimed * (TaskAsksForReset() ? ResetGainForTask : 1);
}

void SpendOfficers() {
    const BigNumber limit = Economy().GetAngel().AlreadyGotAngelBonus().AngelAmount.Times(PriceShareOfOfficers);
    const auto upgrade = Economy().GetPrimaryAffordableUpgradeable(CostType::Angel);
    if (upgrade && upgrade->UpgradeCost() <= limit) upgrade->Upgrade();
    const auto manager = Economy().GetPrimaryAffordableManager(CostType::Angel);
    if (manager && manager->GetManagerConfig().BuyManagerCostAmount <= limit) manager->Buy();
}

void GildTheBestEarner() {
    if (!Player().FeatureSwitcher.IsGildUnlocked()) return;
    Gild& gild = Economy().GetGild();
    if (gild.CurrentMoneyExchangeGildCost().RevertToDouble() <= TicketShareOfCash * Cash()) gild.ExchangeWithMoney(1);
    if (Gild::HasGildAllBusinesses()) {
        gild.UpgradeGildForAllBusinesses();
        return;
    }

    int best = 0;
    for (const auto& business : Economy().AllBusinesses()) {
        const int id = business->BusinessId();
        if (gild.CanUpgradeSpecificBusinessGildLevel(id) && (best == 0 || IncomeOf(id) >= IncomeOf(best))) best = id;
    }
    if (best != 0) gild.UpgradeGildForSpecificBusiness(best);
}

/// Seconds until the deal is bought and has paid for itself.
double PaybackOf(const Deal& deal, double income, const SensiblePlayer::Plans& plans) {
    if (deal.gain <= 0) return std::numeric_limits<double>::infinity();
    double wait = std::max(0.0, deal.price - Cash()) / income;
    if (wait > plans.visitLeft.count()) wait = std::max(wait, plans.UntilNextVisit());
    return wait + deal.price / deal.gain;
}

bool IsAffordable(const Deal& deal) {
    return deal.price <= Cash();
}

bool CanBegin(const Deal& deal) {
    return deal.instalment.value_or(deal.price) <= Cash();
}

/// `deals` has the best first. Null when the player would rather save.
const Deal* Choose(const std::vector<Deal>& deals, const SensiblePlayer::Plans& plans) {
    const bool mustBuy = plans.isEmptyHanded && plans.visitLeft <= LastMoments;
    const double income = Income();
    const auto firstThat = [&](auto condition) {
        const auto found = std::ranges::find_if(deals, condition);
        return found == deals.end() ? nullptr : &*found;
    };
    if (const Deal* wanted = firstThat([](const Deal& deal) { return deal.isWanted && IsAffordable(deal); })) {
        return wanted;
    }
    const double withinReach = Cash() + PatienceSeconds * income;
    const Deal* savedFor = firstThat([&](const Deal& deal) { return deal.isWanted && deal.price <= withinReach; });
    const bool isBargain = PaybackOf(deals.front(), income, plans) <= PatienceSeconds;
    if (savedFor && !isBargain && !mustBuy) return CanBegin(*savedFor) ? savedFor : nullptr;
    if (CanBegin(deals.front())) return &deals.front();
    if (mustBuy) return firstThat(CanBegin);
    return firstThat([](const Deal& deal) { return deal.price <= PocketMoneyShare * Cash(); });
}

SensiblePlayer::Turn SpendCash(const SensiblePlayer::Plans& plans) {
    std::vector<Deal> deals = CashDeals();
    const double income = Income();
    std::ranges::stable_sort(deals, {}, [&](const Deal& deal) { return PaybackOf(deal, income, plans); });

    if (const Deal* chosen = Choose(deals, plans)) {
        chosen->buy();
        return {.hasBought = true, .bestBuy = chosen == &deals.front() ? chosen->businessId : 0};
    }
    const auto isWorthBuying = [&](const Deal& deal) {
        return IsAffordable(deal) && deal.price <= deal.gain * plans.UntilNextVisit();
    };
    return {.isSavingByChoice = std::ranges::any_of(deals, isWorthBuying)};
}

}  // namespace

SensiblePlayer::Turn SensiblePlayer::Play(const Plans& plans) {
    CollectRewards();
    AnswerQuestion();
    if (plans.visitLeft <= LastMoments) Economy().GetCashExpress().ClaimBonus();

    Angel& angel = Economy().GetAngel();
    if (plans.visitLeft >= RebuildTime && IsResetWorthwhile(angel)) {
        angel.Claim(true);
        angel.Escape();
        return {};
    }

    SpendOfficers();
    // Right after a reset it does not show yet which business earns the most.
    if (plans.visitLeft <= RebuildTime) GildTheBestEarner();
    StartBestIdleBusiness();
    return SpendCash(plans);
}

void SensiblePlayer::AnswerQuestion() {
    auto* questions = Economy().FindCreatorByType<QuestionCreator>(CreatorType::Question);
    if (!questions || !questions->IsAvailable() || !questions->AvailableQuestion()) return;
    questions->ChooseAnswer(std::exchange(_knowsTheAnswer, !_knowsTheAnswer));
}

}  // namespace Pacing
