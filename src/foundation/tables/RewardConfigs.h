#pragma once

#include <string>

// The rows of the tables that hand out rewards: bubbles, quiz questions, goals and the free bonus.

namespace Velmora {

/// The reward bubbles of all businesses. The two texts are ranges for RandomUtils::GetRandomNumber.
struct BusinessBubbleConfig {
    int BubbleMaxStayTimeInSecond = 0;
    std::string BubbleAppearIntervalTimeInSecond;
    std::string BubbleEnergy;
    double BubbleCashRewardRate = 0;  ///< A bubble's cash in seconds of revenue.
    int BoostStayTimeInSecond = 0;
    int BoostCashRewardIntervalTimeInSecond = 0;
    double BoostCashRewardRate = 0;
    int MaxEnergy = 100;
};

/// One answer to a quiz question, what comes of it, and its reward string.
struct AnswerItemConfig {
    std::string AnswerDesc;
    std::string AnswerResultFor;
    std::string AnswerRewardInfo;
};

/// A quiz question.
struct QuestionConfig {
    int QuestionId = 0;
    int Weight = 0;
    std::string QuestionDesc;
    AnswerItemConfig CorrectAnswer;
    AnswerItemConfig WrongAnswer;

    int GetWeight() const { return Weight; }
};

/// What a goal counts or waits for. The values are in the save file.
enum class GoalType {
    BusinessesExpand = 1,
    ClaimTimes = 2,
    UpgradeTimes = 3,
    DoubleCashTimes = 5,
    SpeedUpTimes = 6,
    OfflineDoubleRewardTimes = 7,
    OfflineRewardTimes = 8,
    AnswerQuestionTimes = 9,
    Ad1_InstantCash = 10,
    Ad2_Discount = 11,
    Ad3_RocketCash = 12,
    UnlockBusiness = 21,
    AutoCollectBusiness = 22,
    ExpandBusinessNToLevelM = 23,
    ClaimInCurrentPeriod = 24,
    ExpandAllBusinessesToLevelM = 25,
};

/// A main task or a daily goal.
struct GoalItemConfig {
    int GoalID = 0;
    Velmora::GoalType GoalType{};
    std::string Parameter;   ///< The target, in a form that depends on the type.
    std::string GoalReward;  ///< A reward string.
    std::string Desc;
    int Weight = 1;

    int GetWeight() const { return Weight; }
};

/// A reward string with its weight in a draw.
struct WeightRewardItem {
    int weight = 0;
    std::string reward;

    int GetWeight() const { return weight; }
};

}  // namespace Velmora
