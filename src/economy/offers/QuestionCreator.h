#pragma once

#include "economy/offers/BaseCreator.h"
#include "foundation/records/RewardItem.h"
#include "foundation/tables/RewardConfigs.h"

namespace Velmora {

/// A quiz question. Its rewards are priced anew at every call.
class Question {
public:
    explicit Question(const QuestionConfig& config) : _config(&config) {}

    const QuestionConfig& GetQuestionConfig() const { return *_config; }
    RewardItem CorrectRewardItem() const;
    RewardItem WrongRewardItem() const;
    /// Grants that answer's reward, and nothing else.
    RewardItem ClaimReward(bool isCorrectAnswer) const;

private:
    const QuestionConfig* _config;
};

/// Asks the questions of the table in turn. One that the player never opened is asked again.
class QuestionCreator final : public BaseCreator {
public:
    QuestionCreator();

    /// Marks the question as opened. Nothing before the first has appeared.
    std::optional<Question> AvailableQuestion();
    /// Grants the answer's reward.
    std::optional<RewardItem> ChooseAnswer(bool isCorrectAnswer);
    /// The same for the question that the player was shown, whichever is on offer by now.
    RewardItem ChooseAnswer(const Question& shown, bool isCorrectAnswer);

private:
    bool HasSomethingToOffer() const override;
    void OnAppear() override;

    std::optional<Question> _question;
};

}  // namespace Velmora
