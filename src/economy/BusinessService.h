#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "economy/business/BonusTable.h"
#include "economy/offline/AwayReward.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "foundation/records/OfferRecords.h"

namespace Velmora {

class Achievement;
class Angel;
class BaseCreator;
class BaseTimedBonus;
class Breakpoint;
class Business;
class BusinessBubble;
class BusinessManager;
class CashExpress;
class DailyCheckIn;
class Gild;
class Shop;
class Upgradeable;

/// Builds the economy from the save and the tables, owns all of its models, and carries changes between them.
///
/// A prestige reset replaces the businesses, milestone tracks, bubbles, upgrades and managers, so those are shared with
/// the views that show them. Every other model lasts from Initialize to the end of the run.
class BusinessService : public Engine::Singleton<BusinessService>, public Engine::Tracked {
public:
    static constexpr int BreakpointIdOfAllBusiness = AllBusinessesId;

    template <class T>
    using List = std::vector<std::shared_ptr<T>>;
    template <class T>
    using ById = std::map<int, std::shared_ptr<T>>;

    BusinessService();
    ~BusinessService() override;

    /// Raised when a return has paid cash for the time away.
    Engine::Event<const AwayReward&> OnObtainedAwayReward;
    Engine::Event<BusinessManager&> OnBuyBusinessManagerAction;
    Engine::Event<bool> CanUpgradeAllUpdate;

    /// Once a run, after the save, the tables and the remote configuration have arrived.
    void Initialize();
    /// Whether the feature models exist yet.
    bool IsInitialized() const { return _cashExpress != nullptr; }
    /// Starts the check-in calendar, which Initialize leaves off.
    void InitializeCheckIn();
    /// Rebuilds everything that is not saved from the saved records.
    void Refresh();
    /// Resumes production, or gives the first business to a player who has none.
    void Resume();
    void ResetOnAscension();

    Angel& GetAngel() { return *_angel; }
    Shop& GetShop() { return *_shop; }
    Gild& GetGild() { return *_gild; }
    CashExpress& GetCashExpress() { return *_cashExpress; }
    /// Null unless InitializeCheckIn was called.
    DailyCheckIn* GetDailyCheckIn() { return _dailyCheckIn.get(); }

    // Each look-up gives null when there is no such thing.
    std::shared_ptr<Business> FindBusinessById(int id) const;
    std::shared_ptr<BusinessBubble> FindBusinessBubbleById(int id) const;
    std::shared_ptr<Breakpoint> FindBreakpointById(int id) const;
    BaseTimedBonus* GetTimedBonusByType(TimedBonusType type) const;
    template <class Creator = BaseCreator>
    Creator* FindCreatorByType(CreatorType type) const {
        const auto found = _creators.find(type);
        return found == _creators.end() ? nullptr : dynamic_cast<Creator*>(found->second.get());
    }

    /// In table order.
    const List<Business>& AllBusinesses() const { return _allBusinesses; }
    const List<Business>& NotBuiltBusinesses() const { return _notBuiltBusinesses; }
    /// The first unbuilt business, or else the one with the fewest customers.
    const std::shared_ptr<Business>& TheLeastCustomerBusiness() const { return _leastCustomerBusiness; }
    /// The milestone tracks by business id, ending with that of all businesses.
    const ById<Breakpoint>& BreakpointDictionary() const { return _breakpointDictionary; }
    const ById<BusinessBubble>& BubbleDictionary() const { return _bubbleDictionary; }

    /// Of every business that is producing.
    BigNumber GetDisplayPerSecondRevenue() const;
    /// Of the automatic businesses alone. Cash rewards are priced with it.
    BigNumber GetLogicPerSecondRevenue() const;
    bool HasAutoCollectBusiness() const;
    bool CanAppearBubble(const Business& business) const;

    /// Folds a permanent bonus into its table and flushes it.
    void ProfitBonus(int businessId, BonusType type, double amount, BonusSource source);
    /// The factor in force for one business, that of all businesses included.
    double GetBusinessBonusProfit(int businessId, BonusType type, BonusSource source) const;
    const BonusTable& GetBonusInfoBySource(BonusSource source) const;
    /// Tells one business, or all, that its factors of this kind have changed.
    void FlushBonus(int businessId, BonusType type);

    // What is still for sale, in table order. A purchase removes its offer at once, so do not buy while iterating.
    const List<Upgradeable>& CashUpgradeables() const { return _cashUpgradeables; }
    const List<Upgradeable>& AngelUpgradeables() const { return _angelUpgradeables; }
    const List<BusinessManager>& CashBusinessManagers() const { return _cashBusinessManagers; }
    const List<BusinessManager>& AngelBusinessManagers() const { return _angelBusinessManagers; }
    // The first offer in that currency if the player can pay for it, or else null.
    std::shared_ptr<Upgradeable> GetPrimaryAffordableUpgradeable(CostType costType) const;
    std::shared_ptr<BusinessManager> GetPrimaryAffordableManager(CostType costType) const;
    /// Buys upgrades in list order for as long as the cash, or one percent of the officers, lasts.
    void UpgradeAll(CostType costType);
    bool IsSupportUpgradeAll() const;
    void SetIsSupportUpgradeAll(bool isSupported);
    /// What bought upgrades add to the profit per officer.
    double UpgradeableAngelBonus() const { return _upgradeableAngelBonus; }

    /// Pays the automatic businesses for the time since the last pause.
    void ResumeBusiness();
    /// What the last return paid, if anything.
    const std::optional<AwayReward>& GetAwayReward() const { return _awayReward; }
    /// Pays the last away reward once more.
    void ClaimDoubleOfflineReward();
    /// Pays this one once more, whatever later returns have earned.
    void ClaimDoubleOfflineReward(const AwayReward& shown);

private:
    void InitializeTimedBonus();
    void InitializeBonusCreator();
    void InitializeAngel();
    void InitializeShop();
    void InitializeGild();

    void RefreshTimedBonuses();
    void RefreshBusinesses();
    void AddBusiness(const BusinessConfig& config);
    void RefreshBubbles();
    void RefreshBreakpoints();
    void RefreshUpgradeables();
    void RefreshManagers();
    void RefreshLeastCustomerBusiness();
    bool IsLeastCustomerBusiness(const Business& business) const;
    void ActivateBubble(const Business& business);

    void OnCustomersAdded(Business& business);
    void OnBusinessBuilt(Business& business);
    void OnAutoCollectUnlocked(Business& business);
    void OnTimedBonusStateUpdate(const BaseTimedBonus& bonus);
    void OnProfitUpgradeableBonus(const UpgradeConfig& config);
    void OnProfitManagerBonus(const ManagerConfig& config);
    void OnPause(bool paused);
    /// Pays the time away and sets everything going again after a restart has emptied the game clock.
    void OnRestart();

    void OfferUpgrades(const std::vector<UpgradeConfig>& configs, const std::vector<int>& boughtIds,
                       List<Upgradeable>& offers);
    void OfferManager(const ManagerConfig& config, List<BusinessManager>& offers);
    void PayAwayReward(const AwayReward& reward);
    void Automate(int businessId);
    void GiveCustomers(int businessId, int quantity);
    BonusTable& TableOf(BonusSource source);
    void FlushAllRevenue();
    /// Unblocks the flushes and makes up for those that were ignored.
    void EndBlockedFlushes();

    std::unique_ptr<Achievement> _achievement;
    std::unique_ptr<Angel> _angel;
    std::unique_ptr<Shop> _shop;
    std::unique_ptr<Gild> _gild;
    std::unique_ptr<CashExpress> _cashExpress;
    std::unique_ptr<DailyCheckIn> _dailyCheckIn;
    /// By type: each business asks for some of them in every frame.
    std::array<std::shared_ptr<BaseTimedBonus>, 4> _bonuses;
    std::map<CreatorType, std::shared_ptr<BaseCreator>> _creators;

    List<Business> _allBusinesses;
    List<Business> _notBuiltBusinesses;
    ById<Business> _galleryBusinessDictionary;
    std::shared_ptr<Business> _leastCustomerBusiness;
    ById<Breakpoint> _breakpointDictionary;
    ById<BusinessBubble> _bubbleDictionary;
    List<Upgradeable> _cashUpgradeables;
    List<Upgradeable> _angelUpgradeables;
    List<BusinessManager> _cashBusinessManagers;
    List<BusinessManager> _angelBusinessManagers;

    /// By BonusSource.
    std::array<BonusTable, 3> _bonusTables;
    double _upgradeableAngelBonus = 0;
    bool _blockFlushBonus = false;

    std::optional<AwayReward> _awayReward;
    std::optional<AwayReward> _tempAwayReward;
    bool _firstTimeResumeBusiness = true;
};

}  // namespace Velmora
