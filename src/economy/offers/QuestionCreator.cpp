/*
 * Asks the quiz questions of the table in order, with the next one due 60 seconds after an answer
 * and no practical daily limit. The saved index moves on only when the offer appears after its
 * question was opened, and returns to the start past the last row. An answer pays its reward,
 * counts as a take and is reported to the goals.
 */
#include "economy/offers/QuestionCreator.h"

#include <limits>

#include "economy/Progress.h"
#include "economy/goals/GoalService.h"
#include "economy/rewards/RewardUtils.h"
#include "foundation/tables/DataManager.h"

namespace Velmora {

RewardItem Question::CorrectRewardItem() const {
    return RewardUtils::GenerateRewardItem(_config->CorrectAnswer.AnswerRewardInfo);
}

RewardItem Question::WrongRewardItem() const {
    return RewardUtils::GenerateRewardItem(_config->WrongAnswer.AnswerRewardInfo);
}

RewardItem Question::ClaimReward(bool isCorrectAnswer) const {
    const RewardItem reward = isCorrectAnswer ? CorrectRewardItem() : WrongRewardItem();
    RewardUtils::ClaimReward(reward, "question");
    return reward;
}

QuestionCreator::QuestionCreator()
    : BaseCreator({
          .type = CreatorType::Question,
          .unlockEvent = EventType::QUESTION_CREATOR_UNLOCKED,
          .intervalSeconds = 60,
          .staySeconds = LongStaySeconds,
          .takesPerDay = std::numeric_limits<int>::max(),
          .waitsForAds = false,
      }) {}

bool QuestionCreator::HasSomethingToOffer() const {
    // OnAppear indexes the table, and Refresh asks this first, so an empty table never gets that
    // far.
    return !DataManager::Instance().QuestionConfigs().empty();
}

void QuestionCreator::OnAppear() {
    QuestionData& data = Progress().QuestionCreatorData;
    if (data.HasPreviewedTheQuestion()) {
        data.QuestionIndex += 1;
        data.HasPreviewedTheQuestion = false;
    }

    const std::vector<QuestionConfig>& questions = DataManager::Instance().QuestionConfigs();
    // This also catches a saved index that no longer fits a shorter table. With 3 questions, an
    // opened index 2 becomes 3 above and 0 here.
    if (data.QuestionIndex() < 0 || data.QuestionIndex() >= std::ssize(questions)) data.QuestionIndex = 0;
    _question = Question(questions[data.QuestionIndex()]);
    // The base call comes last because it raises OnStateUpdate, and a listener may ask for the new
    // question at once.
    BaseCreator::OnAppear();
}

std::optional<Question> QuestionCreator::AvailableQuestion() {
    if (_question) Progress().QuestionCreatorData.HasPreviewedTheQuestion = true;
    return _question;
}

std::optional<RewardItem> QuestionCreator::ChooseAnswer(bool isCorrectAnswer) {
    if (!_question) return std::nullopt;
    return ChooseAnswer(*_question, isCorrectAnswer);
}

RewardItem QuestionCreator::ChooseAnswer(const Question& shown, bool isCorrectAnswer) {
    const RewardItem reward = shown.ClaimReward(isCorrectAnswer);
    MakeADeal();
    GoalService::Instance().OnCompleteQuestion();
    return reward;
}

}  // namespace Velmora
