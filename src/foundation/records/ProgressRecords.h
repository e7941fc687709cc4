#pragma once

#include "foundation/save/GsonObject.h"
#include "foundation/tables/RewardConfigs.h"

// What is saved of the goals, the achievements, the tutorial and the story.

namespace Velmora {

/// One goal.
struct GoalItemData : GsonObject {
    Property<int> GoalID;
    /// The counter of a counted goal; the best value so far of any other.
    Property<double> ProgressForSpecialtyGoal;
    Property<bool> HasClaimed;
    Property<Velmora::GoalType> GoalType{Velmora::GoalType::BusinessesExpand};

    void Describe(Engine::Fields& fields);
};

/// The goals of the day.
struct DailyGoalData : GsonObject {
    RecordList<GoalItemData> ActiveDailyGoalsData;
    /// When they were drawn.
    Property<DateTime> ActiveDateTime;
    Property<int> CanResetTimes{1};

    void Describe(Engine::Fields& fields);
};

/// One achievement counter. The list that holds it gives the two numbers their meaning.
struct BusinessAchievementTemp : GsonObject {
    Property<int> Id;
    Property<int> Level;

    void Describe(Engine::Fields& fields);
};

/// The counters behind the achievement events.
struct AchievementData : GsonObject {
    /// By business: how often it was built.
    RecordList<BusinessAchievementTemp> BusinessesUnlockTimes;
    /// By milestone track: the highest level ever reached.
    RecordList<BusinessAchievementTemp> ReachedBreakpointsHighestLevel;
    /// By track x 1,000,000 + level: how often that milestone was reached.
    RecordList<BusinessAchievementTemp> BreakpointsReachedTimes;

    void Describe(Engine::Fields& fields);
};

/// How far the tutorial has come.
struct GuideDisplayerData : GsonObject {
    Property<std::vector<int>> FinishedGuideIdList;
    /// Completed cycles of the first business.
    Property<int> CigarShopProductionNum;

    bool IsFinished(int guidId) const;
    void AddFinishedGuidStepId(int guidId);
    /// Counts a completed cycle if it is the first business's.
    void BusinessProduction(int businessId);

    void Describe(Engine::Fields& fields);
};

/// What the player has already been shown.
struct UiDisplayer : GsonObject {
    Velmora::GuideDisplayerData GuideDisplayerData;
    Property<bool> HasShowedGameBeginStory;

    void Describe(Engine::Fields& fields);
};

}  // namespace Velmora
