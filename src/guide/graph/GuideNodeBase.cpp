/*
 * Holds what tutorial steps of all kinds share: making one by its class name, describing the
 * common fields, and judging triggers and conditions. Triggers are alternatives, so one that fires
 * is enough, while every condition in a list has to pass.
 */
#include "guide/graph/GuideNodeBase.h"

#include <algorithm>

#include "engine/fields/Fields.h"
#include "guide/graph/GuideActionNode.h"
#include "guide/graph/GuideKinds.h"
#include "guide/graph/GuideNodes.h"
#include "platform/Log.h"

namespace Velmora {

std::shared_ptr<GuideNodeBase> GuideNodeBase::Create(std::string_view kind) {
    // A new kind of step must be added to this list, or Create returns null for it.
    return CreateGuideKind<GuideNodeBase, GuideBeginNode, GuideCharacterDialogueNode, GuideClickUiNode,
                           GuideDialogChildsActiveNode, GuideClickAreaNode, GuideWaitNode, GuideActionNode,
                           GuideEndNode, GuideArrowNode, GuideMaskNode, GuideClickUiClearNode, GuideCopyEventNode,
                           GuideDialogueExitNode, GuideAutoScrollNode>(kind);
}

void GuideNodeBase::Describe(Engine::Fields& fields) {
    fields.Optional("log", _logContent);
    fields.Optional("autoNext", _autoNext);
    fields.Optional("triggers", _guideTriggers);
    fields.Optional("conditions", _guideConditions);
    fields.Optional("endConditions", _guideNodeEndConditions);
    fields.Optional("enableConditions", _enableNodeConditions);
}

bool GuideNodeBase::CheckTriggerGuideNode(const GuideContext& context) const {
    return std::ranges::any_of(_guideTriggers, [&context](const auto& trigger) {
        // A null entry is logged and counts as not fired. The search stops at the first trigger
        // that fires, so entries after it are neither asked nor logged.
        if (!trigger) Platform::Log::Error("guideTrigger error ");
        return trigger && trigger->CanTrigger(context);
    });
}

bool GuideNodeBase::AllPass(const Conditions& conditions) {
    // Unlike a null trigger, a null condition does not block: it counts as passed.
    return std::ranges::all_of(conditions, [](const auto& condition) { return !condition || condition->CanGuide(); });
}

}  // namespace Velmora
