#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "guide/graph/GuideConditions.h"
#include "guide/graph/GuideTriggers.h"

namespace Velmora {

enum class GuideNodeType {
    None = 0,
    GuideBeginNode = 1,
    GuideCharacterDialogueNode = 2,
    GuideClickUiNode = 3,
    GuideDialogChildsActiveNode = 4,
    GuideClickAreaNode = 5,
    GuideWaitNode = 6,
    GuideActionNode = 7,
    GuideEndNode = 8,
    GuideArrowNode = 9,
    GuideMaskNode = 10,
    GuideClickUiClearNode = 11,
    GuideCopyEventNode = 12,
    GuideDialogueExitNode = 13,
    GuideAutoScrollNode = 14,
};

/// One step of a tutorial, with what it takes to start at it, to move onto it and to leave it.
class GuideNodeBase {
public:
    /// Null for an unknown kind.
    static std::shared_ptr<GuideNodeBase> Create(std::string_view kind);

    virtual ~GuideNodeBase() = default;
    virtual void Describe(Engine::Fields& fields);
    virtual GuideNodeType GetGuideNodeType() const = 0;

    /// The tracking text of the step.
    const std::string& LogContent() const { return _logContent; }
    /// For the kinds that can wait for a tap: do not wait.
    bool AutoNext() const { return _autoNext; }

    /// Whether any trigger fires.
    bool CheckTriggerGuideNode(const GuideContext& context) const;
    // Whether all conditions of the list pass, as those of an empty one do.
    bool CheckGuideNodeCondition() const { return AllPass(_guideConditions); }
    bool CheckGuideNodeEndCondition() const { return AllPass(_guideNodeEndConditions); }
    bool CheckGuideNodeEnable() const { return AllPass(_enableNodeConditions); }

private:
    using Conditions = std::vector<std::shared_ptr<GuideConditionBase>>;

    static bool AllPass(const Conditions& conditions);

    std::string _logContent;
    bool _autoNext = true;
    std::vector<std::shared_ptr<GuideTriggerBase>> _guideTriggers;
    Conditions _guideConditions;
    Conditions _guideNodeEndConditions;
    Conditions _enableNodeConditions;
};

/// The base of the step of one kind.
template <GuideNodeType Type>
class GuideNodeOf : public GuideNodeBase {
public:
    GuideNodeType GetGuideNodeType() const final { return Type; }
};

}  // namespace Velmora
