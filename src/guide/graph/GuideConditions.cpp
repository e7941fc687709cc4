/*
 * Answers questions about the present state of the game, such as its dialogs, businesses, bonuses,
 * unlocks and finished tutorials. Create picks the class for a kind, Describe reads its
 * parameters, and CanGuide then asks the services anew at each call, so an answer can change from
 * one call to the next. Many kinds compare a state with a wanted flag, so one class can ask for a
 * state or for its opposite. Where a business, bonus or creator is looked up and not found, the
 * answer is no, whichever way the flag is set.
 */
#include "guide/graph/GuideConditions.h"

#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/bonuses/BaseTimedBonus.h"
#include "economy/business/Business.h"
#include "economy/business/MultiBuyService.h"
#include "economy/goals/GoalSubItem.h"
#include "economy/offers/BaseCreator.h"
#include "economy/prestige/Gild.h"
#include "guide/GuideService.h"
#include "guide/GuideTargets.h"
#include "guide/graph/GuideKinds.h"
#include "guide/graph/GuideLink.h"
#include "ui/dialog/UIManager.h"
#include "ui/loot/CurrencyOffsetService.h"

namespace Velmora {
namespace {

using Engine::Fields;

BusinessService& Economy() {
    return BusinessService::Instance();
}

bool BonusStateIs(TimedBonusType type, bool running) {
    const BaseTimedBonus* bonus = Economy().GetTimedBonusByType(type);
    // With running set to false this asks for a bonus that exists and is off. A bonus that is not
    // found fails both ways.
    return bonus && bonus->Enable() == running;
}

class GuideConditionAnyDialogOpen final : public GuideConditionBase {
    void Describe(Fields& fields) override {
        fields.Optional("noDialog", _noDialog);
        fields.Optional("dialogType", _dialogType);
    }

    // The inequality turns the answer round: with noDialog false it passes while a dialog of that
    // type is open, and with noDialog true it passes while none is.
    bool CanGuide() const override { return UIManager::Instance().IsAnyDialogOpen(_dialogType) != _noDialog; }

    bool _noDialog = false;
    DialogType _dialogType = DialogType::Container_Dialog;
};

class GuideConditionDialogExist final : public GuideConditionBase {
    void Describe(Fields& fields) override {
        fields.Required("dialogId", _dialogId);
        fields.Required("exist", _exist);
    }

    // A null result means that the dialog is not there, which is what passes when exist is false.
    bool CanGuide() const override { return (UIManager::Instance().GetDialog(_dialogId) != nullptr) == _exist; }

    DialogID _dialogId{};
    bool _exist = false;
};

/// An element that is missing or hidden counts as not interactable.
class GuideConditionUiClickElementInteractable final : public GuideConditionBase {
    void Describe(Fields& fields) override {
        fields.Required("path", _path);
        fields.Optional("elementType", _elementType);
        fields.Optional("interactable", _interactable);
    }

    bool CanGuide() const override {
        const Engine::Object* element = GuideTargets::FindShown(_path);
        // The null test guards the dereference. With interactable set to false, an element that
        // cannot be found passes, so this does not prove that a greyed-out button is on the
        // screen.
        return (element && GuideTargets::IsInteractable(*element, _elementType)) == _interactable;
    }

    std::string _path;
    // When the data leaves this out, only a UIButtonPro is looked for. An element with just a
    // plain Button then counts as not interactable, so its type has to be named.
    UiClickElementType _elementType = UiClickElementType::UIButtonPro;
    bool _interactable = true;
};

class GuideConditionBusinessBuildState final : public GuideConditionBase {
    void Describe(Fields& fields) override {
        fields.Required("businessId", _businessId);
        fields.Required("buildState", _buildState);
    }

    bool CanGuide() const override {
        const auto business = Economy().FindBusinessById(_businessId);
        // With buildState false, this passes for a business that is known but not built yet. An
        // unknown id does not count as unbuilt.
        return business && business->IsBuilt() == _buildState;
    }

    int _businessId = 0;
    bool _buildState = false;
};

class GuideConditionBusinessCanUnlock final : public GuideConditionBase {
    void Describe(Fields& fields) override { fields.Required("businessId", _businessId); }

    bool CanGuide() const override {
        const auto business = Economy().FindBusinessById(_businessId);
        // Passes only in the span between having enough cash and building. It turns false again
        // once the business is built, or when the cash is spent on something else.
        return business && !business->IsBuilt() && Player().CanAfford(Currency::Cash, business->BuildCost());
    }

    int _businessId = 0;
};

class GuideConditionBusinessCustomerCount final : public GuideConditionBase {
    void Describe(Fields& fields) override {
        fields.Required("businessId", _businessId);
        fields.Required("minCustomerCount", _minCustomerCount);
    }

    bool CanGuide() const override {
        const auto business = Economy().FindBusinessById(_businessId);
        // The minimum is inclusive: with 10 it passes at 10 customers and not at 9. An unbuilt
        // business fails even with a minimum of 0.
        return business && business->IsBuilt() && business->CustomerCount() >= _minCustomerCount;
    }

    int _businessId = 0;
    int _minCustomerCount = 0;
};

/// Counts the finished cycles of the first business.
class GuideConditionBusinessProductionNum final : public GuideConditionBase {
    void Describe(Fields& fields) override { fields.Required("productionCount", _productionCount); }

    bool CanGuide() const override {
        // The count is read from the player's progress and not from a business, so no id or lookup
        // is needed. It passes at the given number and above.
        return Progress().UiDisplayer.GuideDisplayerData.CigarShopProductionNum() >= _productionCount;
    }

    int _productionCount = 0;
};

class GuideConditionBusinessProductionState final : public GuideConditionBase {
    void Describe(Fields& fields) override {
        fields.Required("businessId", _businessId);
        fields.Required("productionState", _productionState);
    }

    bool CanGuide() const override {
        const auto business = Economy().FindBusinessById(_businessId);
        // With productionState false, this asks for a built business that stands idle. An unbuilt
        // one fails instead of counting as idle.
        return business && business->IsBuilt() && business->IsProducing() == _productionState;
    }

    int _businessId = 0;
    bool _productionState = false;
};

class GuideConditionCanUpgrade final : public GuideConditionBase {
    // Any affordable cash upgrade will do. Which one the service picks plays no part in the
    // answer.
    bool CanGuide() const override { return Economy().GetPrimaryAffordableUpgradeable(CostType::Cash) != nullptr; }
};

class GuideConditionClaimUnlocked final : public GuideConditionBase {
    void Describe(Fields& fields) override { fields.Required("unlocked", _unlocked); }

    // With unlocked false this passes only while the feature is still locked, which can confine a
    // tutorial to the time before.
    bool CanGuide() const override { return Player().FeatureSwitcher.IsClaimAngelUnlocked() == _unlocked; }

    bool _unlocked = false;
};

// Has no flag, so it can ask for the unlocked state but not for the locked one. With nothing to
// read, the empty Describe of the base class is enough.
class GuideConditionGildUnlocked final : public GuideConditionBase {
    bool CanGuide() const override { return Player().FeatureSwitcher.IsGildUnlocked(); }
};

/// The business is not gilded yet, and the player has the tickets for it.
class GuideConditionBusinessCanGild final : public GuideConditionBase {
    void Describe(Fields& fields) override { fields.Required("businessId", _businessId); }

    bool CanGuide() const override { return Economy().GetGild().CanUpgradeSpecificBusinessGildLevel(_businessId); }

    int _businessId = 0;
};

// The same test as GuideConditionTimeBonusEnableState with the bonus fixed, so the data needs only
// the flag.
class GuideConditionDoubleCashEnabled final : public GuideConditionBase {
    void Describe(Fields& fields) override { fields.Required("enabled", _enabled); }

    bool CanGuide() const override { return BonusStateIs(TimedBonusType::DoubleCash, _enabled); }

    bool _enabled = false;
};

class GuideConditionTimeBonusEnableState final : public GuideConditionBase {
    void Describe(Fields& fields) override {
        fields.Required("timedBonusType", _timedBonusType);
        fields.Required("enable", _enable);
    }

    bool CanGuide() const override { return BonusStateIs(_timedBonusType, _enable); }

    TimedBonusType _timedBonusType{};
    bool _enable = false;
};

class GuideConditionQuestionCreatorEnable final : public GuideConditionBase {
    void Describe(Fields& fields) override { fields.Required("enable", _enable); }

    bool CanGuide() const override {
        const BaseCreator* questions = Economy().FindCreatorByType(CreatorType::Question);
        // Without a question creator this fails even when enable is false, so false means one that
        // exists but is not available.
        return questions && questions->IsAvailable() == _enable;
    }

    bool _enable = false;
};

class GuideConditionMultiBuyState final : public GuideConditionBase {
    void Describe(Fields& fields) override { fields.Required("multiBuyState", _multiBuyState); }

    // Tests for equality, so a tutorial that should accept several buy states cannot express that
    // with one such condition.
    bool CanGuide() const override { return MultiBuyService::Instance().multiBuyState() == _multiBuyState; }

    MultiBuyService::MultiBuyState _multiBuyState{};
};

/// None of that currency is still flying to its counter.
class GuideConditionOffsetZero final : public GuideConditionBase {
    void Describe(Fields& fields) override { fields.Required("currencyType", _currencyType); }

    bool CanGuide() const override {
        // Currencies outside this range fail without a question to the service. The check relies
        // on the order of the enum, so a currency added between the two ends is let through, and
        // one added after GoldTickets is not.
        if (_currencyType < Currency::Cash || _currencyType > Currency::GoldTickets) return false;
        // Written as a negated comparison, so an offset below BigNumber() passes just like an
        // equal one. Only a greater one holds the tutorial back.
        return !(CurrencyOffsetService::Instance().GetCurrencyOffset(_currencyType) > BigNumber());
    }

    Currency _currencyType{};
};

class GuideConditionGuideFinished final : public GuideConditionBase {
    void Describe(Fields& fields) override { fields.Required("guideId", _guideId); }

    // Reads the service's record, which ForceFinishGuide also writes, so a pass does not prove
    // that the player went through that tutorial.
    bool CanGuide() const override { return GuideService::Instance().IsFinished(_guideId.id); }

    GuideLink _guideId;
};

class GuideConditionGuideNoFinished final : public GuideConditionBase {
    void Describe(Fields& fields) override { fields.Required("guideId", _guideId); }

    // A tutorial that is still running passes here until it is recorded as finished.
    bool CanGuide() const override { return !GuideService::Instance().IsFinished(_guideId.id); }

    GuideLink _guideId;
};

// A tutorial may name the remaining kinds, but they never pass.

class GuideConditionCurrencyEnoughNum final : public GuideConditionBase {
    // Reads the fields so that a file may carry them, though CanGuide does not look at them.
    void Describe(Fields& fields) override {
        fields.Optional("currency", _currency);
        fields.Optional("intNum", _intNum);
        fields.Optional("doubleNum", _doubleNum);
    }

    bool CanGuide() const override { return false; }

    Currency _currency{};
    int _intNum = 0;
    double _doubleNum = 0;
};

class GuideConditionGoalOnReady final : public GuideConditionBase {
    void Describe(Fields& fields) override { fields.Optional("goalId", _goalId); }

    bool CanGuide() const override { return false; }

    int _goalId = 0;
};

class GuideConditionGoalSubItemInState final : public GuideConditionBase {
    // Both fields are optional, so a file may name this kind without parameters.
    void Describe(Fields& fields) override {
        fields.Optional("goalId", _goalId);
        fields.Optional("goalSubItemState", _goalSubItemState);
    }

    bool CanGuide() const override { return false; }

    int _goalId = 0;
    GoalSubItemState _goalSubItemState{};
};

}  // namespace

std::shared_ptr<GuideConditionBase> GuideConditionBase::Create(std::string_view kind) {
    // The first argument is the base type that is returned, and the others are the candidates. A
    // new condition class must be added to this list, or no file can ask for it.
    return CreateGuideKind<
        GuideConditionBase, GuideConditionAnyDialogOpen, GuideConditionDialogExist,
        GuideConditionUiClickElementInteractable, GuideConditionBusinessBuildState, GuideConditionBusinessCanUnlock,
        GuideConditionBusinessCustomerCount, GuideConditionBusinessProductionNum, GuideConditionBusinessProductionState,
        GuideConditionCanUpgrade, GuideConditionClaimUnlocked, GuideConditionGildUnlocked,
        GuideConditionBusinessCanGild, GuideConditionDoubleCashEnabled, GuideConditionTimeBonusEnableState,
        GuideConditionQuestionCreatorEnable, GuideConditionMultiBuyState, GuideConditionOffsetZero,
        GuideConditionGuideFinished, GuideConditionGuideNoFinished, GuideConditionCurrencyEnoughNum,
        GuideConditionGoalOnReady, GuideConditionGoalSubItemInState>(kind);
}

}  // namespace Velmora
