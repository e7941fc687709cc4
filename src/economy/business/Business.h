#pragma once

#include <memory>
#include <optional>
#include <string>

#include "economy/business/BonusTable.h"
#include "economy/offline/MissedRevenueInfo.h"
#include "engine/core/Event.h"
#include "foundation/records/BusinessRecords.h"
#include "foundation/tables/BusinessConfigs.h"
#include "foundation/time/TimerTask.h"

namespace Velmora {

/// One business: its customers, its price and revenue, and the production cycle that pays out.
class Business {
public:
    /// In seconds. An automatic business with a shorter cycle pays this much of its revenue at a time.
    static constexpr double MinCollectionIntervalTime = 1.0;

    Business(const BusinessConfig& config, std::shared_ptr<BusinessData> data);

    /// Raised before the cycle is paid.
    Engine::Event<Business&> OnProductionCompleted;
    Engine::Event<Business&> OnCollected;
    /// Carries how many.
    Engine::Event<Business&, int> OnCustomersAdded;
    Engine::Event<Business&> OnAutoCollectUnlocked;
    Engine::Event<Business&> OnBusinessBuilt;
    Engine::Event<Business&> OnFundamentalCostUpdate;
    Engine::Event<Business&> OnFundamentalRevenueUpdate;
    Engine::Event<Business&> OnCanShowCashPerSecUnlocked;

    const BusinessConfig& GetBusinessConfig() const { return _businessConfig; }
    int BusinessId() const { return _businessConfig.Id; }
    const std::string& DisplayName() const { return _businessConfig.DisplayName; }
    /// Before any bonus or discount.
    BigNumber BuildCost() const { return _businessConfig.BaseCost.Clone(); }

    int CustomerCount() const { return _businessData->CustomerCount(); }
    int GiftCustomerCount() const { return _businessData->GiftCustomerCount(); }
    int HistoryHighestCustomerCount() const { return _businessData->HistoryHighestCustomerCount(); }
    bool IsBuilt() const { return _businessData->IsBuilt(); }
    bool HasAutoCollect() const { return _businessData->HasAutoCollect(); }
    /// MinDateTime while no cycle is running.
    DateTime ProductionStartingTime() const { return _businessData->ProductionStartingTime(); }
    bool CanShowCashPerSec() const { return _businessData->CanShowCashPerSec(); }
    void SetCanShowCashPerSec(bool canShow);

    /// The price of the next customer, or of the business itself while it is unbuilt.
    BigNumber FundamentalCost() const;
    /// Of one cycle.
    BigNumber ProductionRevenue() const;
    /// Of one cycle, without double cash and rocket cash.
    BigNumber WithoutTimedIncomeBoostProductionRevenue() const;
    BigNumber PerSecRevenueAnyTime() const;
    /// 0 while the business stands idle.
    BigNumber PerSecRevenueInProducing() const;
    /// The length of a cycle in seconds.
    double ProductionDuration() const;
    /// The same without the speed-up, and with it, whether or not it is running.
    double NoSpeedUpT2() const;
    double SpeedUpT1() const;
    bool IsProducing() const;
    /// From 0 to 1.
    float ProductingPercent() const;

    /// False when the player cannot pay.
    bool Build(bool withCost);
    /// With cost it charges `cost` as given, and does nothing if that is zero or more than the player has.
    void AddCustomers(int quantity, const BigNumber& cost, bool withCost);
    void UnlockAutoCollect();
    /// Picks up the saved cycle, or starts one if there is none and the business is automatic or the flag is set.
    void StartProduction(bool newProductionPeriodIfNeed);
    /// Schedules the end of the cycle from its saved start.
    void RefreshProductionTimerTask();
    void OnBonusChanged(BonusType type);
    /// Takes the business off the game clock.
    void Reset();

    /// The whole cycles between the saved start and `end`; nothing unless a cycle began before `end`.
    std::optional<MissedRevenueInfo> GetMissedRevenueInfo(DateTime end) const;
    /// Moves the cycle's start past the cycles that were paid.
    void AwayResumeBusiness(const MissedRevenueInfo& missed);

private:
    double BonusFactor(BonusType type, BonusSource source) const;
    BigNumber RevenueWith(double timedBoost) const;
    static bool TryPay(const BigNumber& price);
    void RaiseCustomerCount(int quantity);
    void MarkRevenueStale();
    void MarkCostStale();
    void HandleProductionComplete();
    void CollectProduction(bool directly);

    const BusinessConfig& _businessConfig;
    std::shared_ptr<BusinessData> _businessData;
    TimerHandle _productionTimeTask;
    // Empty while stale.
    mutable std::optional<BigNumber> _cachedCost;
    mutable std::optional<BigNumber> _cachedRevenue;
    /// Kept while the bonuses' generation is the same; the rows of the list and the revenue a second read it in every
    /// frame.
    mutable double _cachedDuration = 0;
    mutable std::optional<unsigned> _durationGeneration;
};

}  // namespace Velmora
