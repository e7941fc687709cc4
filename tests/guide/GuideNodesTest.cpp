/*
 * Builds single conditions, triggers and actions from scraps of XML and questions each one
 * directly, without playing a tutorial. A condition looks at the running game alone, a trigger is
 * also handed a context that says what has just happened, and an action is measured by the cash it
 * adds. The save booted at the start of a test fixes the numbers in its table, so a change to one
 * calls for a look at the other.
 */
#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/business/Business.h"
#include "economy/business/MultiBuyService.h"
#include "economy/prestige/Angel.h"
#include "economy/upgrades/Upgradeable.h"
#include "guide/GuideTest.h"
#include "guide/graph/GuideActionNode.h"
#include "ui/dialog/UIManager.h"
#include "ui/loot/CurrencyOffsetService.h"

namespace Testing {
namespace {

using namespace Velmora;

class GuideNodes : public GuideTest {
protected:
    // The text continues the tag name and may bring attributes: "BusinessCanUnlock businessId='2'"
    // becomes a GuideConditionBusinessCanUnlock element with that id.
    static std::shared_ptr<GuideConditionBase> Condition(std::string_view kindAndFields) {
        return Read<GuideConditionBase>(fmt::format("<GuideCondition{}/>", kindAndFields));
    }

    // The context has to be of the trigger's own kind and also match its fields, so a test can
    // vary one while the other stays right.
    static bool Fires(std::string_view kindAndFields, const GuideContext& context) {
        return Read<GuideTriggerBase>(fmt::format("<GuideTrigger{}/>", kindAndFields))->CanTrigger(context);
    }

    /// The cash that the action gives.
    static BigNumber Run(std::string_view action) {
        // The text becomes the attributes of one event inside an action step. The step has to
        // report its end exactly once, even when the action gives nothing, since a tutorial waits
        // for that call before it goes on.
        const auto step =
            Read<GuideNodeBase>(fmt::format("<GuideActionNode><events><A {}/></events></GuideActionNode>", action));
        const BigNumber before = Progress().Cash();
        int finished = 0;
        dynamic_cast<GuideActionNode&>(*step).DoGuideActions([&finished] { ++finished; });
        EXPECT_EQ(finished, 1) << action;
        // The difference is worked out on a clone, so the player's real balance takes no part in
        // the subtraction.
        return Progress().Cash().Clone().Minus(before);
    }
};

TEST_F(GuideNodes, ConditionsAnswerForTheGameAsItIs) {
    Boot(SaveWith().Business(1, 4).AutoBusiness(3).Cash(1, 1));
    // This gives the OffsetZero rows a currency whose offset is not zero.
    CurrencyOffsetService::Instance().AddCurrencyOffset(Currency::GoldTickets, 1);
    // The path leads to the buy button of the first row. The same path fails in the table once an
    // elementType of Button is asked for.
    const std::string buyButton = fmt::format("UiClickElementInteractable path='{}/1/Open/BuyCustomers'", Rows);
    // A business that is not built or not known fails even the rows that ask for little: business
    // 2 fails a minimum of 0 customers, and 77 fails although buildState is 'false'. An object
    // that cannot be found, however, does count as not interactable. Minimums include the number
    // itself, so four customers pass 4 and fail 5.
    const std::vector<std::pair<std::string, bool>> cases{
        {"AnyDialogOpen", false},
        {"AnyDialogOpen noDialog='true'", true},
        {"AnyDialogOpen dialogType='Screen'", true},
        {"DialogExist dialogId='UIShopDialog' exist='false'", true},
        {buyButton, true},
        {buyButton + " elementType='Button'", false},
        {"UiClickElementInteractable path='Nowhere' interactable='false'", true},
        {"BusinessBuildState businessId='2' buildState='false'", true},
        {"BusinessBuildState businessId='77' buildState='false'", false},
        {"BusinessCanUnlock businessId='1'", false},
        {"BusinessCanUnlock businessId='2'", true},
        {"BusinessCanUnlock businessId='4'", false},
        {"BusinessCustomerCount businessId='1' minCustomerCount='4'", true},
        {"BusinessCustomerCount businessId='1' minCustomerCount='5'", false},
        {"BusinessCustomerCount businessId='2' minCustomerCount='0'", false},
        {"BusinessProductionNum productionCount='1'", false},
        {"BusinessProductionState businessId='3' productionState='true'", true},
        {"BusinessProductionState businessId='2' productionState='false'", false},
        {"CanUpgrade", false},
        {"ClaimUnlocked unlocked='false'", true},
        {"DoubleCashEnabled enabled='false'", true},
        {"TimeBonusEnableState timedBonusType='1' enable='true'", false},
        {"QuestionCreatorEnable enable='false'", true},
        {"MultiBuyState multiBuyState='1'", false},
        {"OffsetZero currencyType='1'", true},
        {"OffsetZero currencyType='3'", false},
        {"OffsetZero currencyType='0'", false},
        {"GuideFinished guideId='101'", true},
        {"GuideNoFinished guideId='101'", false},
        {"CurrencyEnoughNum currency='1'", false},
        {"GoalOnReady goalId='1'", false},
        {"GoalSubItemInState goalId='1'", false},
    };
    for (const auto& [condition, passes] : cases) EXPECT_EQ(Condition(condition)->CanGuide(), passes) << condition;
}

TEST_F(GuideNodes, TriggersFireForTheirOwnEventsOnly) {
    Boot(SaveWith().Business(1, 4).Business(2).Cash(3, 1).GoldTickets(10));
    // The offset is taken off what the player owns: 10 - 4 = 6 tickets, so the rows below pass at
    // 6 and fail at 7.
    CurrencyOffsetService::Instance().AddCurrencyOffset(Currency::GoldTickets, 4);
    constexpr auto Shop = DialogID::DialogID_UIShopDialog;
    // The text stops right after an equals sign, so each row adds the quoted business id.
    const std::string manager = " influenceType='0' managerType='1' influenceBusinessId=";
    // Rows come in near pairs that differ in one thing. Business 2 fires the build trigger with a
    // build context but not with a customer count context for the same id. An id of -1 does not
    // fire even when trigger and context agree on it. The shop is never opened here, and its open
    // trigger stays silent while its close trigger fires.
    const std::vector<std::tuple<std::string, GuideContext, bool>> cases{
        {"EnterGame", GuideTriggerEnterGameContextData{}, true},
        {"EnterGame", NoGuideContext{}, false},
        {"AllBusinessBuild", NoGuideContext{}, false},
        {"BusinessBuild businessId='2'", GuideTriggerBusinessBuildContextData{2}, true},
        {"BusinessBuild businessId='2'", GuideTriggerBusinessCustomerCountContextData{2}, false},
        {"BusinessBuild businessId='3'", GuideTriggerBusinessBuildContextData{3}, false},
        {"BusinessCustomerCount businessId='1' minCustomerCount='4'", GuideTriggerBusinessCustomerCountContextData{1},
         true},
        {"BusinessCustomerCount businessId='1' minCustomerCount='5'", GuideTriggerBusinessCustomerCountContextData{1},
         false},
        {"BusinessProductionCompleted businessId='1'", GuideTriggerBusinessProductionCompletedContextData{1}, true},
        {"BusinessProductionCompleted businessId='-1'", GuideTriggerBusinessProductionCompletedContextData{-1}, false},
        {"BusinessProductionCompleted businessId='1' guideId='201'",
         GuideTriggerBusinessProductionCompletedContextData{1}, false},
        {"BusinessCanBuyCustomer businessId='1'", GuideTriggerBusinessCanBuyCustomerContextData{1}, true},
        {"BusinessCanBuyCustomer businessId='9'", GuideTriggerBusinessCanBuyCustomerContextData{9}, false},
        {"CanBuyBusinessManager" + manager + "'1'", GuideTriggerCanBuyBusinessManagerContextData{}, true},
        {"CanBuyBusinessManager" + manager + "'9'", GuideTriggerCanBuyBusinessManagerContextData{}, false},
        {"BuyBusinessManager" + manager + "'1'",
         GuideTriggerBuyBusinessManagerContextData{InfluenceType::OneBusiness, 1, ManagerType::QuickBuy}, false},
        {"CanBuyUpgrade upgradeConfigId='1'", GuideTriggerCanBuyUpgradeContextData{}, true},
        {"OpenDialog dialogId='UIShopDialog'", GuideTriggerDialogOpenedContextData{Shop}, false},
        {"DialogClose dialogId='UIShopDialog'", GuideTriggerDialogClosedContextData{Shop}, true},
        {"EventUnlocked unlockEventType='11'", GuideTriggerEventUnlockedContextData{EventType::CASH_EXPRESS}, false},
        {"GoldTicketsEnough goldTicketNum='6'", GuideTriggerGoldTicketsEnoughContextData{}, true},
        {"GoldTicketsEnough goldTicketNum='7'", GuideTriggerGoldTicketsEnoughContextData{}, false},
        {"GuideFinished guideId='201'", GuideTriggerGuideFinishedContextData{201}, false},
        {"GoalReady goalId='1'", GuideTriggerGuideTriggerGoalReadyContextData{1}, false},
    };
    for (const auto& [trigger, context, fires] : cases) EXPECT_EQ(Fires(trigger, context), fires) << trigger;

    // The rest makes sense only if the purchase went through, so a failure ends the test here.
    ASSERT_TRUE(BusinessService::Instance().CashUpgradeables().front()->Upgrade());
    // The extra cash makes sure that the refusal comes from the upgrade being bought already and
    // not from a lack of money.
    Player().AddCash(BigNumber(1, 2));
    EXPECT_FALSE(Fires("CanBuyUpgrade upgradeConfigId='1'", GuideTriggerCanBuyUpgradeContextData{}));
}

TEST_F(GuideNodes, AConditionSeesTheBusinessThatReplacedItsOwn) {
    Boot(SaveWith().Business(1).Business(2).LifetimeCash(1, 4));
    const auto isBuilt = Condition("BusinessBuildState businessId='2' buildState='true'");
    EXPECT_TRUE(isBuilt->CanGuide());
    // The claim replaces the businesses while the condition lives on. The condition has to look
    // its business up by id at each question; one kept from before would still answer that it is
    // built.
    BusinessService::Instance().GetAngel().Claim(true);
    EXPECT_FALSE(isBuilt->CanGuide());
}

TEST_F(GuideNodes, ActionsPayForTheComingPurchase) {
    Boot(SaveWith().Business(1, 4).Cash(30));
    const BusinessService& economy = BusinessService::Instance();
    const Business& shop = *economy.FindBusinessById(1);

    const std::string_view manager = "function='PolishingCashToBuyAutoManager' parameterType='Int' int='1'";
    EXPECT_EQ(economy.GetPrimaryAffordableManager(CostType::Cash), nullptr);
    // The action adds what is missing for the manager. A second run therefore gives nothing,
    // because the price is already covered.
    Run(manager);
    EXPECT_NE(economy.GetPrimaryAffordableManager(CostType::Cash), nullptr);
    EXPECT_TRUE(Run(manager).IsZero());

    // The string means business and target count. Business 1 has 4 customers, so '1-10' pays for
    // the 6 still missing and '1-4' pays nothing. Text that does not have this form, such as
    // 'x-10' or '1', gives nothing and raises no error.
    const std::string customers = "function='PolishingCashToBuyBusinessCustomer' parameterType='String' string=";
    // The value of parameterType is left open for the rows: with 'Int' the action pays for one
    // customer, and with 'String' it ignores the int and pays nothing.
    const std::string one = "function='PolishingCashToBuyBusinessCustomerOne' int='1' parameterType=";
    const BigNumber upgrade = economy.CashUpgradeables().front()->UpgradeCost();
    // Customer and upgrade rows expect the full price, whatever cash the player holds by then, so
    // the rows do not depend on their order. Empty braces stand for zero.
    const std::vector<std::pair<std::string, BigNumber>> cases{
        {customers + "'1-10'", MultiBuyService::GetLevelUpTotalCost(shop, 6)},
        {customers + "'1-4'", {}},
        {customers + "'x-10'", {}},
        {customers + "'1'", {}},
        {one + "'Int'", shop.FundamentalCost()},
        {one + "'String'", {}},
        {"function='PolishingCashToBuyUpgrade'", upgrade},
        {"function='PolishingCashToBuyFirstAutoUpgrade'", upgrade},
    };
    // The comparison is exact, so the cash must match the price without any rounding slack.
    for (const auto& [action, cash] : cases) EXPECT_TRUE(Run(action).ExactEquals(cash)) << action;

    Run("function='ForceFinishGuide' int='201'");
    EXPECT_TRUE(Guide().IsFinished(201));
    // The dialog is opened synchronously so that it is there when the action, which names it by
    // number, runs.
    UIManager::Instance().ShowDialogSync(DialogID::DialogID_UICashExpressDialog);
    Run("function='CloseDialog' parameterType='Int' int='35'");
    EXPECT_FALSE(game->IsOpen(DialogID::DialogID_UICashExpressDialog));
}

}  // namespace
}  // namespace Testing
