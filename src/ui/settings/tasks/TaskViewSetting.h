#pragma once

#include <string>

#include "economy/goals/GoalSubItem.h"
#include "engine/canvas/sprites/Sprite.h"

namespace Velmora {

/// How goals are shown. A look-up for an unknown kind or state logs an error and answers nothing.
struct TaskViewSetting {
    // A task's button.
    Engine::Sprite buttonReadySprite;
    Engine::Sprite buttonInprogressSprite;

    // By the kind of goal.
    Engine::Sprite taskIcon_BusinessesExpand;
    Engine::Sprite taskIcon_ClaimTimes;
    Engine::Sprite taskIcon_UpgradeTimes;
    Engine::Sprite taskIcon_DoubleCashTimes;
    Engine::Sprite taskIcon_SpeedUpTimes;
    Engine::Sprite taskIcon_OfflineDoubleRewardTimes;
    Engine::Sprite taskIcon_OfflineRewardTimes;
    Engine::Sprite taskIcon_AnswerQuestionTimes;
    Engine::Sprite taskIcon_Ad1_InstantCash;
    Engine::Sprite taskIcon_Ad2_Discount;
    Engine::Sprite taskIcon_Ad3_RocketCash;
    Engine::Sprite taskIcon_AllBusiness;

    Engine::Sprite GetSpriteByTaskState(GoalSubItemState state) const;
    Engine::Sprite GetTaskGoalIcon(const GoalSubItem& goal) const;
    /// The goal's description with its target filled in.
    static std::string GetTaskGoalDesc(const GoalSubItem& goal);
    /// "once", "twice", "3 times".
    static std::string NumberToTimes(int time);
    /// Empty for an id that is no business.
    static std::string BusinessName(int bizId);

    void Describe(Engine::Fields& fields);
};

}  // namespace Velmora
