#pragma once

#include <string>

#include "foundation/numbers/BigNumber.h"

// The rows of the tables that describe the businesses and what improves them.

namespace Velmora {

/// Stands for every business wherever a table or a record names one.
inline constexpr int AllBusinessesId = 99;

enum class InfluenceType { OneBusiness = 0, AllBusiness = 1 };
enum class CostType { Cash = 1, Angel = 2 };
enum class BonusType { RevenueProfit = 1, SpeedProfit = 2, CostProfit = 3 };
enum class UpgradeType {
    BusinessRevenueProfit = 1,
    AngelProfit = 2,
    AddCustomer = 3,
    BusinessCostDown = 4,
    AutoCollect = 5,
};
enum class ManagerType { AutoCollect = 1, ExpandCostLower = 2, ExpandCostLowerAndShowCashPerSec = 3, QuickBuy = 4 };

/// A business before any bonus. Its amounts stand as the table gives them, which need not be balanced.
struct BusinessConfig {
    int Id = 0;
    std::string DisplayName;
    BigNumber BaseRevenue;          ///< Of one customer in one cycle.
    BigNumber BaseCost;             ///< Of building it, and the base of every customer's price.
    double Rate = 0;                ///< The factor by which each paid customer raises the price.
    double ProductionDuration = 0;  ///< Seconds.
};

/// An upgrade, bought with cash or with officers.
struct UpgradeConfig {
    int Id = 0;
    Velmora::InfluenceType InfluenceType{};
    int InfluenceBusinessId = 0;
    BigNumber UpgradeCost;
    Velmora::UpgradeType UpgradeType{};
    double UpgradeAmount = 0;
    Velmora::CostType CostType{};
};

/// A factor on revenue, speed or cost.
struct BasicBonus {
    Velmora::BonusType BonusType{};
    double BonusAmount = 0;
};

/// A milestone: the bonus for reaching `Level` customers.
struct BreakpointConfig {
    int Level = 0;
    BasicBonus Bonus;
    Velmora::InfluenceType InfluenceType{};
    int InfluenceBusinessId = 0;
};

/// A manager for hire.
struct ManagerConfig {
    int Id = 0;
    int ManagerId = 0;
    std::string ManagerDisplayName;
    Velmora::InfluenceType InfluenceType{};
    int InfluenceBusinessId = 0;
    Velmora::ManagerType ManagerType{};
    double ProfitAmount = 0;
    BigNumber BuyManagerCostAmount;
    CostType BuyManagerCostCurrency{};
};

/// A gild level: its revenue factor and its price in gold tickets.
struct BusinessGildConfig {
    double GildBonusRate = 0;
    int GildCost = 0;
    int GildLevel = 0;
};

}  // namespace Velmora
