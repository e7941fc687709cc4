/*
 * Runs the scripted actions of a tutorial step, which give the player cash for a coming purchase,
 * record a tutorial as finished or close a dialog. DoGuideActions walks the events that Describe
 * has read, HasItsParameter passes over those with an unfitting parameter type, and Run hands the
 * matching field to the function. An action that finds no fitting business, upgrade or manager
 * gives nothing, and the actions after it still run.
 */
#include "guide/graph/GuideActionNode.h"

#include <algorithm>

#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/business/Business.h"
#include "economy/business/MultiBuyService.h"
#include "economy/upgrades/BusinessManager.h"
#include "economy/upgrades/Upgradeable.h"
#include "foundation/numbers/NumberParsing.h"
#include "guide/GuideService.h"
#include "ui/dialog/UIManager.h"

namespace Velmora {
namespace {

using ParameterType = GuideActionEvent::ParameterType;

void Give(const BigNumber& cash, std::string_view source) {
    Player().AddCurrency(Currency::Cash, cash, source);
}

void PolishingCashToBuyUpgrade() {
    for (const auto& upgrade : BusinessService::Instance().CashUpgradeables()) {
        // Upgrades that automate a business are passed over. The first other one decides the sum,
        // which is its full cost, whatever cash the player already holds.
        if (upgrade->GetUpgradeConfig().UpgradeType == UpgradeType::AutoCollect) continue;
        return Give(upgrade->UpgradeCost(), "guide_upgrade");
    }
}

void PolishingCashToBuyFirstAutoUpgrade() {
    const auto& upgrades = BusinessService::Instance().CashUpgradeables();
    // Takes the front entry whatever its type, so this can pay for another upgrade than the
    // function above. The empty check must come first, as front() needs an element.
    if (!upgrades.empty()) Give(upgrades.front()->UpgradeCost(), "guide_upgrade");
}

void PolishingCashToBuyBusinessCustomer(std::string_view businessAndCount) {
    const std::vector<std::string_view> parts = Split(businessAndCount, '-');
    // Fewer than two parts would leave parts[1] out of range. Further parts are ignored.
    if (parts.size() < 2) return;
    const auto business = BusinessService::Instance().FindBusinessById(ParseInt(parts[0]).value_or(0));
    // A count that does not parse is taken as 0. With "1-10" and 7 customers, 3 are missing and
    // the cost of 3 levels is given. With 10 or more the result is zero or negative, and nothing
    // is given.
    const int missing = business ? ParseInt(parts[1]).value_or(0) - business->CustomerCount() : 0;
    if (missing > 0) Give(MultiBuyService::GetLevelUpTotalCost(*business, missing), "guide_level_up_ten");
}

void PolishingCashToBuyBusinessCustomerOne(int businessId) {
    const auto business = BusinessService::Instance().FindBusinessById(businessId);
    if (business) Give(MultiBuyService::GetLevelUpTotalCost(*business, 1), "guide_level_up_one");
}

void TopUpTo(const BigNumber& price) {
    // Subtracts from a clone, so the price in the manager's configuration stays as it is. With a
    // price of 100 and 30 in hand it gives 70, and with 100 or more it gives nothing.
    if (Progress().Cash() < price) Give(price.Clone().Minus(Progress().Cash()), "guide_polish_automanager");
}

void PolishingCashToBuyAutoManager(int businessId) {
    for (const auto& manager : BusinessService::Instance().CashBusinessManagers()) {
        const ManagerConfig& config = manager->GetManagerConfig();
        if (config.ManagerType != ManagerType::AutoCollect || config.InfluenceBusinessId != businessId) continue;
        // A manager sold for another currency does not end the search, as cash would not help to
        // buy that one.
        if (config.BuyManagerCostCurrency != CostType::Cash) continue;
        TopUpTo(config.BuyManagerCostAmount);
        // Rounding can leave the first sum a hair short of the price.
        return TopUpTo(config.BuyManagerCostAmount);
    }
}

/// The type of parameter without which the action does nothing.
bool HasItsParameter(const GuideActionEvent& action) {
    using enum GuideFunctionName;
    // Compares only the declared type. What the value means is left to the function that receives
    // it.
    switch (action.FunctionName) {
        case PolishingCashToBuyBusinessCustomer:
            return action.FuncParameterType == ParameterType::String;
        case PolishingCashToBuyBusinessCustomerOne:
        case PolishingCashToBuyAutoManager:
        case CloseDialog:
            return action.FuncParameterType == ParameterType::Int;
        default:
            return true;
    }
}

void Run(const GuideActionEvent& action) {
    // Without a default case, compilers can warn when a new function name has no case here.
    switch (action.FunctionName) {
        case GuideFunctionName::PolishingCashToBuyUpgrade:
            return PolishingCashToBuyUpgrade();
        case GuideFunctionName::PolishingCashToBuyBusinessCustomer:
            return PolishingCashToBuyBusinessCustomer(action.StringParameter);
        case GuideFunctionName::PolishingCashToBuyFirstAutoUpgrade:
            return PolishingCashToBuyFirstAutoUpgrade();
        case GuideFunctionName::ForceFinishGuide:
            return GuideService::Instance().ForceFinishGuide(action.IntParameter);
        case GuideFunctionName::PolishingCashToBuyBusinessCustomerOne:
            return PolishingCashToBuyBusinessCustomerOne(action.IntParameter);
        case GuideFunctionName::PolishingCashToBuyAutoManager:
            return PolishingCashToBuyAutoManager(action.IntParameter);
        case GuideFunctionName::CloseDialog:
            // The event carries the dialog as a plain number, so the data must give the numeric
            // value of the DialogID.
            return UIManager::Instance().CloseDialog(static_cast<DialogID>(action.IntParameter));
        case GuideFunctionName::None:
            return;
    }
}

}  // namespace

void GuideActionEvent::Describe(Engine::Fields& fields) {
    // Only the function must be given. With parameterType left out the type stays None, and an
    // action that needs a String or an Int is then skipped, even if its value is there.
    fields.Required("function", FunctionName);
    fields.Optional("parameterType", FuncParameterType);
    fields.Optional("string", StringParameter);
    fields.Optional("float", FloatParameter);
    fields.Optional("int", IntParameter);
}

void GuideActionNode::Describe(Engine::Fields& fields) {
    // Without this call the fields that the base class describes would not be read.
    GuideNodeBase::Describe(fields);
    fields.Optional("events", _events);
}

void GuideActionNode::DoGuideActions(const std::function<void()>& onGuideActionsAllFinished) const {
    for (const GuideActionEvent& action : _events) {
        if (HasItsParameter(action)) Run(action);
    }
    // Called even when the list is empty or every action was skipped, so a step cannot stall here.
    // The callback must not be empty, as calling an empty std::function throws.
    onGuideActionsAllFinished();
}

std::span<const Engine::EnumName> EnumNames(GuideFunctionName) {
    using enum GuideFunctionName;
    // A new function needs an entry here as well as a case in Run, or no file can name it.
    static constexpr Engine::EnumName Names[] = {
        {"PolishingCashToBuyUpgrade", PolishingCashToBuyUpgrade},
        {"PolishingCashToBuyBusinessCustomer", PolishingCashToBuyBusinessCustomer},
        {"PolishingCashToBuyFirstAutoUpgrade", PolishingCashToBuyFirstAutoUpgrade},
        {"ForceFinishGuide", ForceFinishGuide},
        {"PolishingCashToBuyBusinessCustomerOne", PolishingCashToBuyBusinessCustomerOne},
        {"PolishingCashToBuyAutoManager", PolishingCashToBuyAutoManager},
        {"CloseDialog", CloseDialog},
    };
    return Names;
}

std::span<const Engine::EnumName> EnumNames(ParameterType) {
    using enum ParameterType;
    // None is listed here, unlike in the function names, so a file may state outright that an
    // action has no parameter.
    static constexpr Engine::EnumName Names[] = {{"None", None}, {"String", String}, {"Float", Float}, {"Int", Int}};
    return Names;
}

}  // namespace Velmora
