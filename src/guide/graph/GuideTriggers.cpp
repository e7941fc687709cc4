/*
 * Decides whether something that happened in the game sets off a tutorial step. Create picks a
 * kind by its class name, and Describe then takes its parameters from the tutorial. When a
 * GuideContext comes in, TriggerOn lets through only the record that the kind listens to, and
 * Fires compares it with the parameters. Some kinds use the event as a mere cue and ask the
 * economy, the player or GuideService for the present state; others decide from the record alone.
 * Firing changes no member, so a trigger keeps no memory of having fired.
 */
#include "guide/graph/GuideTriggers.h"

#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/business/Business.h"
#include "economy/business/MultiBuyService.h"
#include "economy/upgrades/BusinessManager.h"
#include "foundation/tables/DataManager.h"
#include "guide/GuideService.h"
#include "guide/graph/GuideKinds.h"
#include "guide/graph/GuideLink.h"
#include "ui/dialog/UIManager.h"

namespace Velmora {
namespace {

using Engine::Fields;

// Stands for no business. The two kinds that test for it refuse to fire even when the event
// carries the same -1, which would otherwise count as a match.
constexpr int NoBusiness = -1;

BusinessService& Economy() {
    return BusinessService::Instance();
}

/// A trigger that hears one kind of event. Unless it says otherwise, it fires for every event of that kind.
template <class Record>
class TriggerOn : public GuideTriggerBase {
protected:
    using Event = Record;

private:
    // Final, so that a kind can only refine Fires and cannot skip the test of the record.
    // std::get_if gives null when the context holds another record, so a different event yields
    // false before Fires is called.
    bool CanTrigger(const GuideContext& context) const final {
        const Event* event = std::get_if<Event>(&context);
        return event && Fires(*event);
    }

    virtual bool Fires(const Event& /*event*/) const { return true; }
};

class GuideTriggerEnterGame final : public TriggerOn<GuideTriggerEnterGameContextData> {};

class GuideTriggerClaimUnlocked final : public TriggerOn<GuideTriggerClaimUnlockedContextData> {};

class GuideTriggerCashExpressRewardAnimationFinished final
    : public TriggerOn<GuideTriggerCashExpressRewardAnimationFinishedContextData> {};

class GuideTriggerAllBusinessBuild final : public TriggerOn<NoGuideContext> {
    // The record only gives the occasion. The answer comes from the economy at that moment, so a
    // single unbuilt business keeps the trigger from firing.
    bool Fires(const Event& /*event*/) const override { return Economy().NotBuiltBusinesses().empty(); }
};

class GuideTriggerBusinessBuild final : public TriggerOn<GuideTriggerBusinessBuildContextData> {
    void Describe(Fields& fields) override { fields.Required("businessId", _businessId); }

    bool Fires(const Event& event) const override {
        // Without this test an event about another business would fire the trigger whenever the
        // configured one is already built.
        if (event.BusinessId != _businessId) return false;
        const auto business = Economy().FindBusinessById(_businessId);
        // A null business counts as not built, and has to be ruled out before the call through it.
        return business && business->IsBuilt();
    }

    int _businessId = 0;
};

class GuideTriggerBusinessCustomerCount final : public TriggerOn<GuideTriggerBusinessCustomerCountContextData> {
    void Describe(Fields& fields) override {
        fields.Required("businessId", _businessId);
        fields.Required("minCustomerCount", _minCustomerCount);
    }

    bool Fires(const Event& event) const override {
        if (event.BusinessId != _businessId) return false;
        const auto business = Economy().FindBusinessById(_businessId);
        // The count is read from the business, not from the event, and the minimum is included:
        // with 10, a count of 10 fires and 9 does not.
        return business && business->IsBuilt() && business->CustomerCount() >= _minCustomerCount;
    }

    int _businessId = 0;
    int _minCustomerCount = 0;
};

/// With a `guideId`, only once that tutorial is finished.
class GuideTriggerBusinessProductionCompleted final
    : public TriggerOn<GuideTriggerBusinessProductionCompletedContextData> {
    void Describe(Fields& fields) override {
        fields.Required("businessId", _businessId);
        // A GuideLink rather than a plain number, so that the walk after loading rejects an id
        // that no tutorial has.
        fields.Optional("guideId", _guideId);
    }

    bool Fires(const Event& event) const override {
        if (event.BusinessId != _businessId || _businessId == NoBusiness) return false;
        // Id 0 drops the second demand. With 5, the event fires only if GuideService counts
        // tutorial 5 as finished by then.
        return _guideId.id == 0 || GuideService::Instance().IsFinished(_guideId.id);
    }

    int _businessId = 0;
    GuideLink _guideId;
};

class GuideTriggerBusinessCanBuyCustomer final : public TriggerOn<GuideTriggerBusinessCanBuyCustomerContextData> {
    void Describe(Fields& fields) override { fields.Required("businessId", _businessId); }

    bool Fires(const Event& event) const override {
        if (event.BusinessId != _businessId) return false;
        const auto business = Economy().FindBusinessById(_businessId);
        // The null test guards the dereference. The price is asked of MultiBuyService at the time
        // of the event and is not stored here.
        return business && Player().CanAfford(Currency::Cash, MultiBuyService::Instance().GetCost(*business).cost);
    }

    int _businessId = 0;
};

/// Of several managers that fit, the last in the list counts.
class GuideTriggerCanBuyBusinessManager final : public TriggerOn<GuideTriggerCanBuyBusinessManagerContextData> {
    void Describe(Fields& fields) override {
        fields.Required("influenceType", _influenceType);
        fields.Required("influenceBusinessId", _influenceBusinessId);
        fields.Required("managerType", _managerType);
    }

    bool Fires(const Event& /*event*/) const override {
        const ManagerConfig* last = nullptr;
        for (const auto& manager : Economy().CashBusinessManagers()) {
            const ManagerConfig& config = manager->GetManagerConfig();
            if (config.InfluenceType == _influenceType && config.InfluenceBusinessId == _influenceBusinessId &&
                config.ManagerType == _managerType) {
                // There is no break, so a later match replaces an earlier one. If matches cost 100
                // and then 500 in one currency, only 500 is compared, and 300 in hand is not
                // enough.
                last = &config;
            }
        }
        // Without a matching manager, last stays null and the result is false. The cost is judged
        // in the manager's own currency, which need not be cash.
        return last && Purchase::CanAfford(last->BuyManagerCostCurrency, last->BuyManagerCostAmount);
    }

    InfluenceType _influenceType{};
    int _influenceBusinessId = 0;
    ManagerType _managerType{};
};

class GuideTriggerBuyBusinessManager final : public TriggerOn<GuideTriggerBuyBusinessManagerContextData> {
    void Describe(Fields& fields) override {
        fields.Required("influenceType", _influenceType);
        fields.Required("influenceBusinessId", _influenceBusinessId);
        fields.Required("managerType", _managerType);
    }

    bool Fires(const Event& event) const override {
        // Decided from the record alone. All three values must agree, since managers may differ in
        // just one of them.
        return event.InfluenceType == _influenceType && event.InfluenceBusinessId == _influenceBusinessId &&
               event.ManagerType == _managerType;
    }

    InfluenceType _influenceType{};
    int _influenceBusinessId = 0;
    ManagerType _managerType{};
};

class GuideTriggerCanBuyUpgrade final : public TriggerOn<GuideTriggerCanBuyUpgradeContextData> {
    void Describe(Fields& fields) override { fields.Required("upgradeConfigId", _upgradeConfigId); }

    bool Fires(const Event& /*event*/) const override {
        const auto& configs = DataManager::Instance().CashUpgradeConfigs();
        const auto config = std::ranges::find(configs, _upgradeConfigId, &UpgradeConfig::Id);
        // The end test comes first because config is dereferenced below. An upgrade already
        // completed does not fire, however much cash there is.
        if (config == configs.end() || Contains(Progress().CompleteCashUpgradeableIds(), _upgradeConfigId))
            return false;
        return Player().CanAfford(Currency::Cash, config->UpgradeCost);
    }

    int _upgradeConfigId = 0;
};

class GuideTriggerOpenDialog final : public TriggerOn<GuideTriggerDialogOpenedContextData> {
    void Describe(Fields& fields) override { fields.Required("dialogId", _dialogId); }

    bool Fires(const Event& event) const override {
        // The event alone is not enough: UIManager must still have the dialog when the trigger is
        // asked, so one that has gone in the meantime does not fire.
        return event.DialogId == _dialogId && UIManager::Instance().GetDialog(_dialogId) != nullptr;
    }

    DialogID _dialogId{};
};

class GuideTriggerDialogClose final : public TriggerOn<GuideTriggerDialogClosedContextData> {
    void Describe(Fields& fields) override { fields.Required("dialogId", _dialogId); }

    // Unlike for opening, the dialog is not looked up: its id in the event settles the matter.
    bool Fires(const Event& event) const override { return event.DialogId == _dialogId; }

    DialogID _dialogId{};
};

class GuideTriggerOpenTabDialog final : public TriggerOn<GuideTriggerOpenTabDialogContextData> {
    void Describe(Fields& fields) override { fields.Required("dialogTabEnum", _dialogTabEnum); }

    bool Fires(const Event& event) const override { return event.DialogTabEnum == _dialogTabEnum; }

    DialogTabEnum _dialogTabEnum{};
};

class GuideTriggerEventUnlocked final : public TriggerOn<GuideTriggerEventUnlockedContextData> {
    void Describe(Fields& fields) override { fields.Required("unlockEventType", _unlockEventType); }

    bool Fires(const Event& event) const override { return event.UnlockEventType == _unlockEventType; }

    EventType _unlockEventType{};
};

class GuideTriggerGoldTicketsEnough final : public TriggerOn<GuideTriggerGoldTicketsEnoughContextData> {
    void Describe(Fields& fields) override { fields.Required("goldTicketNum", _goldTicketNum); }

    bool Fires(const Event& /*event*/) const override {
        // Compares with what the player holds now, so the trigger can fire again at a later event
        // while the tickets last.
        return Player().CanAfford(Currency::GoldTickets, _goldTicketNum);
    }

    int _goldTicketNum = 0;
};

class GuideTriggerGuideFinished final : public TriggerOn<GuideTriggerGuideFinishedContextData> {
    void Describe(Fields& fields) override { fields.Required("guideId", _guideId); }

    bool Fires(const Event& event) const override {
        // Both must hold: the event names this tutorial, and GuideService counts it as finished.
        return event.GuideId == _guideId.id && GuideService::Instance().IsFinished(_guideId.id);
    }

    GuideLink _guideId;
};

// No screen reports the events of the following kinds.

class GuideTriggerBreakpoint final : public TriggerOn<GuideTriggerBreakpointContextData> {};

// Create matches the class name letter for letter, so renaming this class changes the name that a
// tutorial must write for it.
class GudieTriggerEndSeasonAnimFinished final : public TriggerOn<GuideTriggerEndSeasonAnimFinishedContextData> {
    void Describe(Fields& fields) override { fields.Required("curSeasonIndex", _curSeasonIndex); }

    bool Fires(const Event& event) const override { return event.CurSeasonIndex == _curSeasonIndex; }

    int _curSeasonIndex = 0;
};

class GuideTriggerBusinessBuildEffectPlayFinished final
    : public TriggerOn<GuideTriggerBusinessBuildEffectPlayFinishedContextData> {
    void Describe(Fields& fields) override { fields.Required("businessId", _businessId); }

    bool Fires(const Event& event) const override {
        // An event that carries -1 is refused even if the file also says -1.
        return event.BusinessId == _businessId && _businessId != NoBusiness;
    }

    int _businessId = 0;
};

class GuideTriggerCharacterUpgradeAnimFinished final
    : public TriggerOn<GuideTriggerCharacterUpgradeAnimFinishedContextData> {
    void Describe(Fields& fields) override { fields.Required("characterId", _characterId); }

    bool Fires(const Event& event) const override { return event.CharacterId == _characterId; }

    int _characterId = 0;
};

class GuideTriggerEventCashRequirement final : public TriggerOn<GuideTriggerEventCashRequirementContextData> {
    void Describe(Fields& fields) override {
        fields.Required("reachedCashRequirementBreakpointCount", _reachedCashRequirementBreakpointCount);
    }

    bool Fires(const Event& event) const override {
        // Equality, not a minimum: with 3 in the file, a reached count of 4 does not fire.
        return event.ReachedCount == _reachedCashRequirementBreakpointCount;
    }

    int _reachedCashRequirementBreakpointCount = 0;
};

class GuideTriggerGoalActive final : public TriggerOn<GuideTriggerGoalActiveContextData> {
    void Describe(Fields& fields) override { fields.Required("goalId", _goalId); }

    bool Fires(const Event& event) const override { return event.GoalId == _goalId; }

    int _goalId = 0;
};

class GuideTriggerGoalCompletedDialogClosed final : public TriggerOn<GuideTriggerGoalCompletedDialogClosedContextData> {
    void Describe(Fields& fields) override { fields.Required("goalId", _goalId); }

    bool Fires(const Event& event) const override { return event.GoalId == _goalId; }

    int _goalId = 0;
};

// Create goes by the class name and TriggerOn by the record type, so the two names need not agree.
class GuideTriggerNewGoalDiaogClosed final : public TriggerOn<GuideTriggerNewGoalDialogClosedContextData> {
    void Describe(Fields& fields) override { fields.Required("goalId", _goalId); }

    bool Fires(const Event& event) const override { return event.GoalId == _goalId; }

    int _goalId = 0;
};

class GuideTriggerScreenBuildCompleted final : public TriggerOn<GuideTriggerScreenBuildCompletedContextData> {
    void Describe(Fields& fields) override { fields.Required("seasonIndex", _seasonIndex); }

    // The index must be the same, so a later season does not stand in for the one in the file.
    bool Fires(const Event& event) const override { return event.SeasonIndex == _seasonIndex; }

    int _seasonIndex = 0;
};

// A tutorial may name these two, but they never fire.

class GuideTriggerGoalReady final : public GuideTriggerBase {
    // The field is described so that a file may carry it, but the answer below does not depend on
    // it.
    void Describe(Fields& fields) override { fields.Optional("goalId", _goalId); }

    bool CanTrigger(const GuideContext& /*context*/) const override { return false; }

    int _goalId = 0;
};

class GuideTriggerCollectionCashNum final : public GuideTriggerBase {
    void Describe(Fields& fields) override { fields.Optional("collectionCashNum", _collectionCashNum); }

    // False for every context, so a step with no other trigger never passes CheckTriggerGuideNode.
    bool CanTrigger(const GuideContext& /*context*/) const override { return false; }

    double _collectionCashNum = 0;
};

}  // namespace

std::shared_ptr<GuideTriggerBase> GuideTriggerBase::Create(std::string_view kind) {
    // The kinds above are visible in this file alone, so a new one must be added to this list;
    // otherwise its name matches nothing and Create returns null.
    return CreateGuideKind<
        GuideTriggerBase, GuideTriggerEnterGame, GuideTriggerClaimUnlocked,
        GuideTriggerCashExpressRewardAnimationFinished, GuideTriggerAllBusinessBuild, GuideTriggerBusinessBuild,
        GuideTriggerBusinessCustomerCount, GuideTriggerBusinessProductionCompleted, GuideTriggerBusinessCanBuyCustomer,
        GuideTriggerCanBuyBusinessManager, GuideTriggerBuyBusinessManager, GuideTriggerCanBuyUpgrade,
        GuideTriggerOpenDialog, GuideTriggerDialogClose, GuideTriggerOpenTabDialog, GuideTriggerEventUnlocked,
        GuideTriggerGoldTicketsEnough, GuideTriggerGuideFinished, GuideTriggerBreakpoint,
        GudieTriggerEndSeasonAnimFinished, GuideTriggerBusinessBuildEffectPlayFinished,
        GuideTriggerCharacterUpgradeAnimFinished, GuideTriggerEventCashRequirement, GuideTriggerGoalActive,
        GuideTriggerGoalCompletedDialogClosed, GuideTriggerNewGoalDiaogClosed, GuideTriggerScreenBuildCompleted,
        GuideTriggerGoalReady, GuideTriggerCollectionCashNum>(kind);
}

}  // namespace Velmora
