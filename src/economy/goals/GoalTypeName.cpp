/*
 * Gives each goal type its enumerator's spelling as text. The views point at string literals, so
 * they stay valid for the whole run and callers may keep them without copying.
 */
#include "economy/goals/GoalTypeName.h"

namespace Velmora {

std::string_view NameOf(GoalType type) {
    // Has no default case, which lets compilers that check enum switches warn when a new goal type
    // has no name here.
    switch (type) {
        case GoalType::BusinessesExpand:
            return "BusinessesExpand";
        case GoalType::ClaimTimes:
            return "ClaimTimes";
        case GoalType::UpgradeTimes:
            return "UpgradeTimes";
        case GoalType::DoubleCashTimes:
            return "DoubleCashTimes";
        case GoalType::SpeedUpTimes:
            return "SpeedUpTimes";
        case GoalType::OfflineDoubleRewardTimes:
            return "OfflineDoubleRewardTimes";
        case GoalType::OfflineRewardTimes:
            return "OfflineRewardTimes";
        case GoalType::AnswerQuestionTimes:
            return "AnswerQuestionTimes";
        case GoalType::Ad1_InstantCash:
            return "Ad1_InstantCash";
        case GoalType::Ad2_Discount:
            return "Ad2_Discount";
        case GoalType::Ad3_RocketCash:
            return "Ad3_RocketCash";
        case GoalType::UnlockBusiness:
            return "UnlockBusiness";
        case GoalType::AutoCollectBusiness:
            return "AutoCollectBusiness";
        case GoalType::ExpandBusinessNToLevelM:
            return "ExpandBusinessNToLevelM";
        case GoalType::ClaimInCurrentPeriod:
            return "ClaimInCurrentPeriod";
        case GoalType::ExpandAllBusinessesToLevelM:
            return "ExpandAllBusinessesToLevelM";
    }
    // Reached when the value matches no case, such as a number cast to GoalType that no enumerator
    // has, so callers get printable text even then.
    return "unknown";
}

}  // namespace Velmora
