/*
 * Ties the goal, achievement and tutorial records to their names in the save, and keeps the
 * tutorial's progress. GuideDisplayerData holds that progress as a list of finished ids and one
 * cycle counter. UiDisplayer nests it next to the story flag, so both are stored together.
 */
#include "foundation/records/ProgressRecords.h"

#include <algorithm>

#include "foundation/save/SaveCodecs.h"

namespace Velmora {

void GoalItemData::Describe(Engine::Fields& fields) {
    fields.Optional("GoalID", GoalID);
    fields.Optional("ProgressForSpecialtyGoal", ProgressForSpecialtyGoal);
    fields.Optional("HasClaimed", HasClaimed);
    fields.Optional("GoalType", GoalType);
}

void DailyGoalData::Describe(Engine::Fields& fields) {
    fields.Optional("ActiveDailyGoalsData", ActiveDailyGoalsData);
    fields.Optional("ActiveDateTime", ActiveDateTime);
    fields.Optional("CanResetTimes", CanResetTimes);
}

void BusinessAchievementTemp::Describe(Engine::Fields& fields) {
    fields.Optional("Id", Id);
    fields.Optional("Level", Level);
}

void AchievementData::Describe(Engine::Fields& fields) {
    fields.Optional("BusinessesUnlockTimes", BusinessesUnlockTimes);
    fields.Optional("ReachedBreakpointsHighestLevel", ReachedBreakpointsHighestLevel);
    fields.Optional("BreakpointsReachedTimes", BreakpointsReachedTimes);
}

bool GuideDisplayerData::IsFinished(int guidId) const {
    // Counts over the whole list, so an empty one gives false.
    return std::ranges::count(FinishedGuideIdList(), guidId) > 0;
}

void GuideDisplayerData::AddFinishedGuidStepId(int guidId) {
    // The check keeps the list free of duplicates: adding 4 twice leaves one 4, and the second
    // call does not open the list for editing.
    if (!IsFinished(guidId)) FinishedGuideIdList.Edit().push_back(guidId);
}

void GuideDisplayerData::BusinessProduction(int businessId) {
    constexpr int CigarShopId = 1;
    // A cycle of business 2 leaves the counter as it was.
    if (businessId == CigarShopId) CigarShopProductionNum += 1;
}

void GuideDisplayerData::Describe(Engine::Fields& fields) {
    fields.Optional("FinishedGuideIdList", FinishedGuideIdList);
    fields.Optional("CigarShopProductionNum", CigarShopProductionNum);
}

void UiDisplayer::Describe(Engine::Fields& fields) {
    fields.Optional("GuideDisplayerData", GuideDisplayerData);
    fields.Optional("HasShowedGameBeginStory", HasShowedGameBeginStory);
}

}  // namespace Velmora
