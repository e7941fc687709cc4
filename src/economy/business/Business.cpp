/*
 * Works out a business's price, revenue and cycle length, and runs its production. Purchases and
 * bonus changes drop the kept price and revenue, while the cycle length is checked against the
 * generation of `BonusTable`. `StartProduction` settles the saved start and
 * `RefreshProductionTimerTask` sets the timer, which leads through `HandleProductionComplete` to
 * the payout in `CollectProduction`. A saved start of `MinDateTime` means that no cycle is under
 * way. After time away, `GetMissedRevenueInfo` has to read the start before `StartProduction`
 * moves it past the missed cycles.
 */
#include "economy/business/Business.h"

#include "economy/BusinessService.h"
#include "economy/GameTime.h"
#include "economy/Progress.h"
#include "economy/bonuses/BaseTimedBonus.h"
#include "economy/goals/GoalService.h"
#include "economy/offline/MissedCycles.h"
#include "economy/prestige/Angel.h"
#include "economy/prestige/Gild.h"
#include "economy/shop/Shop.h"
#include "foundation/numbers/Rounding.h"

namespace Velmora {
namespace {

const BaseTimedBonus& TimedBonus(TimedBonusType type) {
    return *BusinessService::Instance().GetTimedBonusByType(type);
}

}  // namespace

Business::Business(const BusinessConfig& config, std::shared_ptr<BusinessData> data)
    : _businessConfig(config), _businessData(std::move(data)) {}

// Price and revenue

double Business::BonusFactor(BonusType type, BonusSource source) const {
    return BusinessService::Instance().GetBusinessBonusProfit(BusinessId(), type, source);
}

// The discount is part of the kept price, as the timed boosts are of the kept revenue. A change in
// either has to reach `OnBonusChanged`, or the old figure stays.
BigNumber Business::FundamentalCost() const {
    if (_cachedCost) return *_cachedCost;

    BigNumber cost = BuildCost();
    if (IsBuilt()) {
        BigNumber growth;
        // Gifts do not raise the price: 10 customers, 3 of them gifts, give `Rate` to the power of
        // 7.
        BigNumber::BigNumberPow(_businessConfig.Rate, static_cast<double>(CustomerCount()) - GiftCustomerCount(),
                                growth);
        cost.Times(growth);
    }
    cost.Times(BonusFactor(BonusType::CostProfit, BonusSource::FromMilestone) *
               BonusFactor(BonusType::CostProfit, BonusSource::FromUpgrade) *
               BonusFactor(BonusType::CostProfit, BonusSource::FromManager) *
               TimedBonus(TimedBonusType::Discount).CurrentProfit());
    _cachedCost = cost;
    return cost;
}

BigNumber Business::ProductionRevenue() const {
    if (!_cachedRevenue) {
        _cachedRevenue = RevenueWith(TimedBonus(TimedBonusType::DoubleCash).CurrentProfit() +
                                     TimedBonus(TimedBonusType::RocketCash).CurrentProfit());
    }
    return *_cachedRevenue;
}

BigNumber Business::WithoutTimedIncomeBoostProductionRevenue() const {
    return RevenueWith(0);
}

BigNumber Business::RevenueWith(double timedBoost) const {
    if (!IsBuilt()) return {};
    BusinessService& economy = BusinessService::Instance();

    const double milestones = BonusFactor(BonusType::RevenueProfit, BonusSource::FromMilestone);
    const double upgrades = BonusFactor(BonusType::RevenueProfit, BonusSource::FromUpgrade);
    const double gild = economy.GetGild().BusinessGildProfit(BusinessId());
    // Boosts add up: double cash and rocket cash together give 7 times the revenue, not 10.
    const double boost = timedBoost + economy.GetShop().PermanentPropProfit() + economy.GetAngel().EscapeBonusProfit();

    // `Times` changes the number it is called on, so the configured revenue is cloned first. The
    // floor of 1 keeps the plain revenue when the boosts add up to 0.
    return _businessConfig.BaseRevenue.Clone()
        .Times(gild * (upgrades * (milestones * CustomerCount())))
        .Times(economy.GetAngel().CurrentAngelBonusProfit())
        .Times(std::max(1.0, boost));
}

BigNumber Business::PerSecRevenueAnyTime() const {
    return ProductionRevenue().Times(1 / ProductionDuration());
}

BigNumber Business::PerSecRevenueInProducing() const {
    return IsProducing() ? PerSecRevenueAnyTime() : BigNumber();
}

double Business::ProductionDuration() const {
    const unsigned generation = BonusTable::Generation();
    // A speed-up that starts or stops also moves the generation on, through `SetEnable`, so this
    // one check covers the timed boost as well as the tables.
    if (_durationGeneration != generation) {
        _cachedDuration = NoSpeedUpT2() * TimedBonus(TimedBonusType::SpeedUp).CurrentProfit();
        _durationGeneration = generation;
    }
    return _cachedDuration;
}

double Business::NoSpeedUpT2() const {
    return BonusFactor(BonusType::SpeedProfit, BonusSource::FromMilestone) *
           (BonusFactor(BonusType::SpeedProfit, BonusSource::FromUpgrade) * _businessConfig.ProductionDuration);
}

// Takes the full profit even when the boost is stopped, as offline cycles may have run under a
// speed-up that is over by now.
double Business::SpeedUpT1() const {
    return NoSpeedUpT2() * TimedBonus(TimedBonusType::SpeedUp).GetMaxProfit();
}

void Business::OnBonusChanged(BonusType type) {
    if (type == BonusType::CostProfit) MarkCostStale();
    // Speed counts too, because revenue per second is divided by the cycle length.
    if (type == BonusType::RevenueProfit || type == BonusType::SpeedProfit) MarkRevenueStale();
    // The cycle keeps its start and gets a new end: 4 seconds into a 10-second cycle, halving the
    // length leaves 1 second.
    if (type == BonusType::SpeedProfit && IsProducing()) RefreshProductionTimerTask();
}

void Business::MarkRevenueStale() {
    _cachedRevenue.reset();
    OnFundamentalRevenueUpdate.Raise(*this);
}

void Business::MarkCostStale() {
    _cachedCost.reset();
    OnFundamentalCostUpdate.Raise(*this);
}

// Buying

bool Business::Build(bool withCost) {
    if (!withCost) {
        // Counted before `RaiseCustomerCount`, whose listeners may ask for the price and would
        // otherwise have one cached that treats the gift as bought.
        _businessData->GiftCustomerCount += 1;
    } else if (!TryPay(FundamentalCost())) {
        return false;
    }
    _businessData->SetIsBuilt(true);
    RaiseCustomerCount(1);
    if (HasAutoCollect()) StartProduction(true);

    OnBusinessBuilt.Raise(*this);
    GoalService::Instance().OnBusinessUnlock(*this);
    return true;
}

void Business::AddCustomers(int quantity, const BigNumber& cost, bool withCost) {
    if (!withCost) {
        _businessData->GiftCustomerCount += quantity;
    } else if (cost.IsZero() || !TryPay(cost)) {
        // A paid purchase at a price of zero adds nobody; gifts have to come with `withCost`
        // false.
        return;
    }
    RaiseCustomerCount(quantity);

    OnCustomersAdded.Raise(*this, quantity);
    GoalService::Instance().OnCustomersAdded(*this, quantity);
}

bool Business::TryPay(const BigNumber& price) {
    if (!Player().CanAfford(Currency::Cash, price)) return false;
    Player().SpendCurrency(Currency::Cash, price, "unknown");
    return true;
}

void Business::RaiseCustomerCount(int quantity) {
    // Adding as double keeps the sum from overflowing an int before it is converted.
    _businessData->SetCustomerCount(TruncateToInt(static_cast<double>(CustomerCount()) + quantity));
    _cachedCost.reset();  // Whoever hears of the new revenue may ask for the price as well.
    MarkRevenueStale();
    MarkCostStale();
}

void Business::UnlockAutoCollect() {
    _businessData->SetHasAutoCollect(true);
    MarkRevenueStale();
    // A manual cycle under way is left to finish, and `HandleProductionComplete` then goes over to
    // repeating ones.
    if (!IsProducing()) StartProduction(true);

    OnAutoCollectUnlocked.Raise(*this);
    GoalService::Instance().OnBusinessAutoCollect(*this);
}

void Business::SetCanShowCashPerSec(bool canShow) {
    _businessData->CanShowCashPerSec = canShow;
    if (canShow) OnCanShowCashPerSecUnlocked.Raise(*this);
}

// The production cycle

bool Business::IsProducing() const {
    if (!IsBuilt() || !_productionTimeTask) return false;
    // A repeating task has no time left while it waits for its turn in the clock's pass, yet it goes on.
    return _productionTimeTask->IsRepetitive() || _productionTimeTask->RemainingTime() > TimeSpan::zero();
}

float Business::ProductingPercent() const {
    return IsProducing() ? _productionTimeTask->ProgressPercent() : 0;
}

// A saved start is taken up again. Without one, an automatic business begins a cycle now, and a
// manual one does so only if `newProductionPeriodIfNeed` is true.
void Business::StartProduction(bool newProductionPeriodIfNeed) {
    if (!IsBuilt()) return;

    const DateTime start = ProductionStartingTime();
    if (start == MinDateTime) {
        if (!HasAutoCollect() && !newProductionPeriodIfNeed) return;
        _businessData->ProductionStartingTime = GameTime::Now();
    } else if (HasAutoCollect()) {
        // Whole cycles that have passed are skipped. Only offline earnings pay for them.
        const double duration = ProductionDuration();
        // With 4-second cycles and 10 seconds passed, the whole part is 2. The start moves on by 8
        // seconds, and the current cycle is already 2 seconds old.
        const double passed = std::trunc(TimeUtils::TotalSeconds(GameTime::Now() - start) / duration);
        if (passed >= 1) _businessData->ProductionStartingTime = start + GameTime::Seconds(duration * passed);
    }
    RefreshProductionTimerTask();
}

void Business::RefreshProductionTimerTask() {
    // An automatic business completes no more often than the minimum interval, and
    // `CollectProduction` makes up for it with a larger payout.
    const double period =
        HasAutoCollect() ? std::max(ProductionDuration(), MinCollectionIntervalTime) : ProductionDuration();
    const DateTime start = ProductionStartingTime();
    TimerService::Instance().AddOrChangeTimerTask(
        _productionTimeTask, start, start + GameTime::Seconds(period), [this] { HandleProductionComplete(); },
        HasAutoCollect());
}

void Business::HandleProductionComplete() {
    _businessData->IsCashWaiting = !HasAutoCollect();
    OnProductionCompleted.Raise(*this);

    if (!HasAutoCollect()) {
        // Cleared before the payout, so that an `OnCollected` listener that calls
        // `StartProduction` gets a new cycle, whose start is not wiped afterwards.
        _businessData->ProductionStartingTime = MinDateTime;
        return CollectProduction(true);
    }

    if (_productionTimeTask->IsRepetitive()) {
        _businessData->ProductionStartingTime = _productionTimeTask->InitialTime();
    } else {
        // The manager came in the middle of this cycle. The automatic ones begin where it ended.
        _businessData->ProductionStartingTime = _productionTimeTask->ScheduledTime();
        StartProduction(true);
    }
    CollectProduction(ProductionDuration() > MinCollectionIntervalTime);
}

void Business::CollectProduction(bool directly) {
    // An automatic cycle no longer than the minimum interval is paid by time instead. If the
    // minimum were 0.5 seconds, a 0.1-second cycle would bring in five cycles' revenue at once.
    const BigNumber amount = directly ? ProductionRevenue() : PerSecRevenueAnyTime().Times(MinCollectionIntervalTime);
    Player().AddCurrency(Currency::Cash, amount, "unknown");
    _businessData->IsCashWaiting = false;
    OnCollected.Raise(*this);
}

void Business::Reset() {
    // The saved start stays, so `StartProduction` can take the cycle up again.
    _productionTimeTask.reset();
}

// Offline earnings

std::optional<MissedRevenueInfo> Business::GetMissedRevenueInfo(DateTime end) const {
    const DateTime start = ProductionStartingTime();
    if (start == MinDateTime || end <= start) return std::nullopt;

    // Cut off at `end`, and negative for a boost that ran out before the cycle began.
    const auto secondsUntil = [&](DateTime time) { return TimeUtils::TotalSeconds(std::min(time, end) - start); };
    const LastActiveInfo& lastActive = Progress().LastActiveInfo;
    const MissedCycles cycles = MissedCycles::Count({
        .length = secondsUntil(end),
        .speedUpLength = secondsUntil(lastActive.LastSpeedUpEndTime()),
        .doubleCashLength = secondsUntil(lastActive.LastDoubleCashEndTime()),
        .fastCycle = SpeedUpT1(),
        .normalCycle = NoSpeedUpT2(),
    });

    const auto doubled = static_cast<double>(cycles.doubled);
    const auto plain = static_cast<double>(cycles.fast + cycles.normal - cycles.doubled);
    // With 3 fast and 5 normal cycles, 4 of them doubled, this is 2 * 4 + 4 = 12 cycles' revenue.
    const double paidCycles = TimedBonus(TimedBonusType::DoubleCash).GetMaxProfit() * doubled + plain;
    return MissedRevenueInfo{.missedRevenue = WithoutTimedIncomeBoostProductionRevenue().Times(paidCycles),
                             .revenuePeriodTimeSpan = GameTime::Seconds(cycles.seconds)};
}

void Business::AwayResumeBusiness(const MissedRevenueInfo& missed) {
    // Moves the start on by the period that the missed revenue covers, so that those cycles are
    // not counted again. Time beyond it still counts towards the current cycle.
    _businessData->ProductionStartingTime = ProductionStartingTime() + missed.revenuePeriodTimeSpan;
    RefreshProductionTimerTask();
}

}  // namespace Velmora
