/*
 * Plays the random event dialog from the tap on an answer to the claimed reward, and reads the
 * expected texts and amounts from the question config. A reward is followed through two places:
 * the saved balance, which grows at the tap, and the currency offset, which holds the same amount
 * until the cash has landed. The first test gets the dialog from its button on the play screen,
 * the second opens it directly, and the third does one after the other.
 */
#include "dialogs/question/UIRandomEventDialog.h"
#include "foundation/tables/DataManager.h"
#include "support/game/Game.h"
#include "ui/dialog/UIManager.h"
#include "ui/loot/CurrencyOffsetService.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;
using enum DialogID;
using testing::EndsWith;

constexpr char Story[] = "UIRandomEventDialog/Content/Story/Text";
constexpr char Claim[] = "UIRandomEventDialog/Content/Outcome/Claim";
constexpr char Close[] = "UIRandomEventDialog/Content/Close";

SaveWith Boss() {
    return SaveWith().AutoBusiness(1, 25).FeaturesUnlocked().TutorialsDone();
}

// Cash that is in the balance already but is still on its way to the counter; it returns to zero
// once the cash has landed.
BigNumber HeldBack() {
    return CurrencyOffsetService::Instance().GetCurrencyOffset(Currency::Cash);
}

// Finds the answer by its label, so no test relies on which side the right answer is on. If
// neither label matches, the expectation fails, yet "Choice/B" is returned and the test goes on.
std::string ButtonOf(Game& game, const AnswerItemConfig& answer) {
    game.Wait(500ms);
    if (game.TextOf("Choice/A") == "A." + answer.AnswerDesc) return "Choice/A";
    EXPECT_EQ(game.TextOf("Choice/B"), "B." + answer.AnswerDesc);
    return "Choice/B";
}

TEST_F(Play, EitherAnswerOfAQuestionPaysOnceAndTellsItsOutcome) {
    for (const bool isCorrect : {true, false}) {
        Game game(Boss());
        const QuestionConfig& config = DataManager::Instance().QuestionConfigs().front();
        const AnswerItemConfig& answer = isCorrect ? config.CorrectAnswer : config.WrongAnswer;
        const Question question(config);
        const BigNumber reward = (isCorrect ? question.CorrectRewardItem() : question.WrongRewardItem()).CashAmount();
        game.Tap("RandomEventButton");
        const std::string button = ButtonOf(game, answer);
        EXPECT_EQ(game.TextOf(Story), config.QuestionDesc);

        const double before = Player().CurrentUserVariedData().Cash().RevertToDouble();
        game.Tap(button);
        EXPECT_FALSE(game.IsActive(button));
        const double paid = Player().CurrentUserVariedData().Cash().RevertToDouble() - before;
        // The automatic business may earn during the tap as well, so the payment may differ by a
        // fifth: with 100 paid, a reward from 80 to 120 passes. The held back amount below has no
        // such share and must match exactly.
        EXPECT_NEAR(paid, reward.RevertToDouble(), paid / 5);
        EXPECT_TRUE(HeldBack().ExactEquals(reward));
        EXPECT_FALSE(game.CanTap(Claim));

        // The claim button can be tapped only after the outcome has been told, which is why the
        // tap on the answer must not make it tappable at once.
        game.WaitUntil("the outcome", [&] { return game.CanTap(Claim); });
        EXPECT_EQ(game.TextOf(Story), answer.AnswerResultFor);
        EXPECT_THAT(game.TextOf("Outcome/Reward/Tip"), EndsWith(isCorrect ? "large rewards." : "some rewards."));
        game.Tap(Claim);
        EXPECT_FALSE(game.IsOpen(DialogID_UIRandomEventDialog));
        game.WaitUntil("the cash to land", [] { return HeldBack().IsZero(); });
        EXPECT_EQ(Player().CurrentUserVariedData().QuestionCreatorData.ObtainTimesOfDay(), 1);
    }
}

TEST_F(Play, ATapCutsTheOutcomeShortAndDoesNotCloseIt) {
    Game game(Boss());
    const QuestionConfig& config = DataManager::Instance().QuestionConfigs().front();
    // The second and third places are buttons themselves. Tapped this early, they must just finish
    // the telling: the dialog has to be still open for the text to be read, and for the later tap
    // on Close.
    for (const char* tapped : {"UIRandomEventDialog/Content/Picture", Claim, Close}) {
        UIManager::Instance().ShowDialogSync<UIRandomEventDialog>(DialogID_UIRandomEventDialog, Question(config));
        game.Tap(ButtonOf(game, config.CorrectAnswer));
        game.Wait(300ms);
        game.TapAt(tapped);
        game.WaitUntil(
            "the claim button", [&] { return game.CanTap(Claim); }, 600ms);
        EXPECT_EQ(game.TextOf(Story), config.CorrectAnswer.AnswerResultFor);
        game.Tap(Close);
    }
}

TEST_F(Play, AnUnansweredQuestionPaysNothingAndDiamondsGetTheirPopup) {
    // Declared before the game, so it is destroyed after it.
    QuestionConfig config;
    Game game(Boss().Diamonds(0));
    game.Tap("RandomEventButton");
    game.Tap(Close);
    EXPECT_TRUE(HeldBack().IsZero());
    EXPECT_TRUE(game.IsActive("RandomEventButton/RedDot"));

    config = DataManager::Instance().QuestionConfigs().front();
    // Replaces the cash reward by one of 7 diamonds. The save starts with none, so the balance
    // must end at exactly 7.
    config.CorrectAnswer = {"Dig", "Gems!", "1:2:7"};
    UIManager::Instance().ShowDialogSync<UIRandomEventDialog>(DialogID_UIRandomEventDialog, Question(config));
    game.Tap(ButtonOf(game, config.CorrectAnswer));
    game.Tap(Claim);
    game.Tap("UIRewardDisplayDialog/Content/Collect");
    EXPECT_EQ(Player().Coins(), 7);
}

}  // namespace
}  // namespace Testing
