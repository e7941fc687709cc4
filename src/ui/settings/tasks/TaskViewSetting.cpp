/*
 * Chooses the button sprite, icon and wording with which a goal is shown. Each look-up switches on
 * the goal's state or kind and returns straight from the matching case, so the code after a switch
 * runs only for a value that has no case. Descriptions are built from the goal's configured text,
 * into which the target, a count in words or a business name is formatted. A new kind of goal
 * needs a case in both the icon and the description look-up.
 */
#include "ui/settings/tasks/TaskViewSetting.h"

#include "economy/BusinessService.h"
#include "economy/business/Business.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/numbers/Rounding.h"
#include "platform/Log.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/businesses/BusinessViewSetting.h"

namespace Velmora {

void TaskViewSetting::Describe(Engine::Fields& fields) {
    fields.Required("buttonReadySprite", buttonReadySprite);
    fields.Required("buttonInprogressSprite", buttonInprogressSprite);

    fields.Required("taskIcon_BusinessesExpand", taskIcon_BusinessesExpand);
    fields.Required("taskIcon_ClaimTimes", taskIcon_ClaimTimes);
    fields.Required("taskIcon_UpgradeTimes", taskIcon_UpgradeTimes);
    fields.Required("taskIcon_DoubleCashTimes", taskIcon_DoubleCashTimes);
    fields.Required("taskIcon_SpeedUpTimes", taskIcon_SpeedUpTimes);
    fields.Required("taskIcon_OfflineDoubleRewardTimes", taskIcon_OfflineDoubleRewardTimes);
    fields.Required("taskIcon_OfflineRewardTimes", taskIcon_OfflineRewardTimes);
    fields.Required("taskIcon_AnswerQuestionTimes", taskIcon_AnswerQuestionTimes);
    fields.Required("taskIcon_Ad1_InstantCash", taskIcon_Ad1_InstantCash);
    fields.Required("taskIcon_Ad2_Discount", taskIcon_Ad2_Discount);
    fields.Required("taskIcon_Ad3_RocketCash", taskIcon_Ad3_RocketCash);
    fields.Required("taskIcon_AllBusiness", taskIcon_AllBusiness);
}

Engine::Sprite TaskViewSetting::GetSpriteByTaskState(GoalSubItemState state) const {
    switch (state) {
        case GoalSubItemState::InProgress:
            return buttonInprogressSprite;
        // Both states get the ready button, so a goal that is already in its extra progress still
        // looks claimable.
        case GoalSubItemState::ReachedMaxProgress:
        case GoalSubItemState::InExtraProgress:
            return buttonReadySprite;
    }
    Platform::Log::Error("GetSpriteByTaskState 未支持的任务状态");
    return {};
}

Engine::Sprite TaskViewSetting::GetTaskGoalIcon(const GoalSubItem& goal) const {
    using enum GoalType;
    switch (goal.GetGoalType()) {
        case BusinessesExpand:
            return taskIcon_BusinessesExpand;
        // Claims within the current period share the icon of claims in general, although their
        // descriptions are built differently.
        case ClaimInCurrentPeriod:
        case ClaimTimes:
            return taskIcon_ClaimTimes;
        case UpgradeTimes:
            return taskIcon_UpgradeTimes;
        case DoubleCashTimes:
            return taskIcon_DoubleCashTimes;
        case SpeedUpTimes:
            return taskIcon_SpeedUpTimes;
        case OfflineDoubleRewardTimes:
            return taskIcon_OfflineDoubleRewardTimes;
        case OfflineRewardTimes:
            return taskIcon_OfflineRewardTimes;
        case AnswerQuestionTimes:
            return taskIcon_AnswerQuestionTimes;
        case Ad1_InstantCash:
            return taskIcon_Ad1_InstantCash;
        case Ad2_Discount:
            return taskIcon_Ad2_Discount;
        case Ad3_RocketCash:
            return taskIcon_Ad3_RocketCash;
        case ExpandAllBusinessesToLevelM:
            return taskIcon_AllBusiness;
        // These kinds concern one particular business, so the icon comes from that business's own
        // view settings and not from a sprite held here.
        case UnlockBusiness:
        case AutoCollectBusiness:
        case ExpandBusinessNToLevelM:
            return ViewSettings().GetBusinessViewSetting().GetIconSpriteById(goal.TheBusinessId());
    }
    Platform::Log::Error("GetTaskGoalIcon 未支持的任务状态");
    return {};
}

// The kind decides which arguments the configured text receives, so its placeholders must fit the
// group of cases that the kind is in.
std::string TaskViewSetting::GetTaskGoalDesc(const GoalSubItem& goal) {
    const std::string& desc = goal.GetGoalItemConfig().Desc;
    // The progress limit is rounded to an integer first, so that the text shows a whole number and
    // the comparisons with 1 and 2 in NumberToTimes are exact.
    const int target = RoundToInt(goal.MaxProgress());
    using enum GoalType;
    switch (goal.GetGoalType()) {
        case BusinessesExpand:
        case UpgradeTimes:
        case ExpandAllBusinessesToLevelM:
            return FormatText(desc, target);
        case ClaimTimes:
        case DoubleCashTimes:
        case SpeedUpTimes:
        case OfflineDoubleRewardTimes:
        case OfflineRewardTimes:
        case AnswerQuestionTimes:
        case Ad1_InstantCash:
        case Ad2_Discount:
        case Ad3_RocketCash:
            // The text receives a phrase here, not a bare number: with a target of 3, "Claim {0}"
            // becomes "Claim 3 times", and with a target of 2, "Claim twice".
            return FormatText(desc, NumberToTimes(target));
        case UnlockBusiness:
        case AutoCollectBusiness:
            return FormatText(desc, BusinessName(goal.TheBusinessId()));
        case ExpandBusinessNToLevelM:
            // The order matters to the configured text: {0} is the level and {1} is the name of
            // the business.
            return FormatText(desc, target, BusinessName(goal.TheBusinessId()));
        // The text is used as it stands, without formatting, so a placeholder in it would stay
        // visible.
        case ClaimInCurrentPeriod:
            return desc;
    }
    Platform::Log::Error("GetTaskGoalDesc 未支持的任务状态");
    return {};
}

std::string TaskViewSetting::NumberToTimes(int time) {
    if (time == 1) return "once";
    if (time == 2) return "twice";
    // Zero and negative counts also end up here, so 0 gives "0 times".
    return FormatText("{0} times", time);
}

std::string TaskViewSetting::BusinessName(int bizId) {
    const auto business = BusinessService::Instance().FindBusinessById(bizId);
    // An unknown id still yields a description, only with nothing in the place of the name.
    return business ? business->DisplayName() : std::string();
}

}  // namespace Velmora
