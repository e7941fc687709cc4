#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/fields/Fields.h"
#include "guide/graph/GuideNodeBase.h"

namespace Velmora {

/// Those that are "polishing" cash add what the coming purchase costs.
enum class GuideFunctionName {
    None = 0,
    /// The first cash upgrade that does not automate a business.
    PolishingCashToBuyUpgrade = 1,
    /// "1-10": the customers that business 1 lacks to have ten.
    PolishingCashToBuyBusinessCustomer = 2,
    /// The first cash upgrade.
    PolishingCashToBuyFirstAutoUpgrade = 3,
    ForceFinishGuide = 4,
    /// The next customer of that business, or the business itself.
    PolishingCashToBuyBusinessCustomerOne = 5,
    /// The manager who automates that business. This one adds only what the player lacks.
    PolishingCashToBuyAutoManager = 6,
    CloseDialog = 7,
};

/// One scripted action. It does nothing when it is given the wrong type of parameter.
struct GuideActionEvent {
    enum class ParameterType { None = 0, String = 1, Float = 2, Int = 3 };

    GuideFunctionName FunctionName = GuideFunctionName::None;
    ParameterType FuncParameterType = ParameterType::None;
    std::string StringParameter;
    float FloatParameter = 0;
    int IntParameter = 0;

    void Describe(Engine::Fields& fields);
};

/// A step that prepares the game for the lesson.
class GuideActionNode final : public GuideNodeOf<GuideNodeType::GuideActionNode> {
public:
    void Describe(Engine::Fields& fields) override;

    /// Runs the actions in order, and then calls back, all before it returns.
    void DoGuideActions(const std::function<void()>& onGuideActionsAllFinished) const;

private:
    std::vector<GuideActionEvent> _events;
};

/// `None` has no name, so a file cannot ask for it.
std::span<const Engine::EnumName> EnumNames(GuideFunctionName);
std::span<const Engine::EnumName> EnumNames(GuideActionEvent::ParameterType);

}  // namespace Velmora
