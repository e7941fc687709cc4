/*
 * Asks a question, pays for either answer and types the outcome out before the reward can be
 * claimed. OnInit shows the choice and places the two answers at random; a tap on one grants the
 * reward, swaps the choice for the claim view and starts the typing routine. A press during the
 * typing, or a tap on a closing button, completes the text instead. The routine and the
 * interruption share _outcome and _inAnswerRevealAnimation, and both leave the full text and a
 * cleared flag behind. OnClose then plays the flight of the reward that was already granted.
 */
#include "dialogs/question/UIRandomEventDialog.h"

#include <vector>

#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "economy/BusinessService.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "foundation/numbers/NumberText.h"
#include "platform/Random.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/settings/rewards/RewardViewSetting.h"

namespace Velmora {
namespace {

const Engine::Registered<UIRandomEventDialog> registered;

constexpr Engine::Vec2 QuestionPosition{0, 121.8F};
constexpr Engine::Vec2 OutcomePosition{0, 222};
constexpr float SecondsPerLetter = 0.044444446F;
constexpr float FadeSeconds = 0.5F;
/// What follows it keeps its place in the lines, unseen.
constexpr std::string_view HiddenFromHere = "<color=#ffffff00>";

/// Where each character of a UTF-8 text begins.
std::vector<size_t> LetterOffsets(std::string_view text) {
    std::vector<size_t> offsets;
    for (size_t offset = 0; offset < text.size(); ++offset) {
        // Bytes of the form 10xxxxxx continue a character. For "é!", stored as C3 A9 21, the
        // offsets are 0 and 2, so a tag inserted at one of them never splits a character.
        const bool continuesLetter = (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80;
        if (!continuesLetter) offsets.push_back(offset);
    }
    return offsets;
}

/// The developer console also asks questions while they are switched off, and so have no creator.
RewardItem ChooseAnswer(const Question& question, bool isCorrect) {
    auto* creator = BusinessService::Instance().FindCreatorByType<QuestionCreator>(CreatorType::Question);
    return creator ? creator->ChooseAnswer(question, isCorrect) : question.ClaimReward(isCorrect);
}

std::string_view AnswerRewardText(const RewardItem& claimed, bool isCorrect, const Question& question) {
    const RewardItem missed = isCorrect ? question.WrongRewardItem() : question.CorrectRewardItem();
    const bool areBothCash = claimed.IsCashReward() && missed.IsCashReward();
    // Amounts are compared only when both rewards are cash, and a tie counts as large: 300 against
    // 300 gives the large text even for the wrong answer. Otherwise the correct answer is taken as
    // the larger.
    const bool isLarge = areBothCash ? !(missed.CashAmount() > claimed.CashAmount()) : isCorrect;
    return isLarge ? "You made a choice and got large rewards." : "You made a choice and got some rewards.";
}

}  // namespace

void UIRandomEventDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("questionTMP", _questionTMP);
    fields.Required("choice_1", _choice1);
    fields.Required("choice_2", _choice2);
    fields.Required("choice_1_text", _choice1Text);
    fields.Required("choice_2_text", _choice2Text);
    fields.Required("reward_text", _rewardText);
    fields.Required("reward_tip", _rewardTip);
    fields.Required("closeBtn", _closeBtn);
    fields.Required("claimBtn", _claimBtn);
    fields.Required("choice_trans", _choiceTrans);
    fields.Required("claim_trans", _claimTrans);
}

void UIRandomEventDialog::OnInit() {
    ShowChoiceItems();
    SetupAnswers();
    _closeBtn->Bind(*this, [this] { OnClickClose(); });
    _claimBtn->Bind(*this, [this] { OnClickClose(); });

    const int id = Config().QuestionId;
    TrackService::Instance().LogEvent("show_question_page", TrackHelper::CommonEventKey,
                                      FormatText("question_{0}", id));
    KorbEventTrackHelper::Get("show_question_page").QuestionId(id).Send();
}

void UIRandomEventDialog::ShowChoiceItems() {
    _choiceTrans->SetActive(true);
    _claimTrans->SetActive(false);
    _questionTMP->Transform().SetLocalPosition(QuestionPosition);
    _questionTMP->SetText(Config().QuestionDesc);
}

void UIRandomEventDialog::SetupAnswers() {
    // One draw decides both places, so the right and the wrong answer can't land on the same
    // button. The actions below follow the correctness, not the place.
    const bool isFirstCorrect = Platform::Use<Platform::Random>().Value() > 0.5;
    (isFirstCorrect ? _rightAnswerItemView : _wrongAnswerItemView).emplace(*_choice1Text, *_choice1, 0);
    (isFirstCorrect ? _wrongAnswerItemView : _rightAnswerItemView).emplace(*_choice2Text, *_choice2, 1);
    _rightAnswerItemView->LoadAnswerOption(Config().CorrectAnswer, [this] { OnClickAnswer(true); });
    _wrongAnswerItemView->LoadAnswerOption(Config().WrongAnswer, [this] { OnClickAnswer(false); });
    _rightAnswerItemView->AdjustTextSize(*_wrongAnswerItemView);
}

// It replaces the text that OnInit has set, so it has to be called on a dialog already shown.
void UIRandomEventDialog::TestQuestion() {
    _questionTMP->SetText(FormatText(" {0} + {1} + {2}", Config().QuestionDesc, Config().CorrectAnswer.AnswerResultFor,
                                     Config().WrongAnswer.AnswerResultFor));
}

void UIRandomEventDialog::OnClickAnswer(bool isCorrect) {
    const int id = Config().QuestionId;
    _reward = ChooseAnswer(Data(), isCorrect);
    ShowClaimItems(*_reward, isCorrect);

    KorbEventTrackHelper::Get("get_reward_question").QuestionId(id).QuestionReward(*_reward).Send();
    const std::string answer = FormatText("question_{0}_{1}", id, isCorrect ? "true" : "false");
    TrackService::Instance().LogEvent("answer_question", TrackHelper::CommonEventKey, answer);
    KorbEventTrackHelper::Get("answer_question").QuestionId(id).AnswerType(isCorrect ? 1 : 0).Send();
}

void UIRandomEventDialog::ShowClaimItems(const RewardItem& reward, bool isCorrect) {
    _choice1->SetInteractable(false);
    _choice2->SetInteractable(false);
    // The cash was granted just before, so it is held back here and the counter can rise when it
    // flies off on closing.
    if (reward.IsCashReward()) _rewardCash.Add(reward.CashAmount());

    _choiceTrans->SetActive(false);
    _claimTrans->SetActive(true);
    _claimTrans->SetAlpha(0);
    _rewardText->SetText(FormatText("<voffset=0.1em>{0}</voffset> {1}", RewardViewSetting::GetRewardArrangeIcon(reward),
                                    RewardViewSetting::GetRewardAmountStr(reward)));
    _rewardTip->SetText(AnswerRewardText(reward, isCorrect, Data()));
    _questionTMP->Transform().SetLocalPosition(OutcomePosition);
    // Has to be set before the routine starts, which takes its letter offsets from it.
    _outcome = (isCorrect ? Config().CorrectAnswer : Config().WrongAnswer).AnswerResultFor;
    StartRoutine(AnimationText());
}

Engine::Routine UIRandomEventDialog::AnimationText() {
    const std::vector<size_t> letters = LetterOffsets(_outcome);
    _inAnswerRevealAnimation = true;
    // The fade waits for as long as the typing takes: 90 letters make a delay of 4 seconds.
    FadeInClaimItems(static_cast<float>(letters.size()) * SecondsPerLetter);

    const double start = Engine::Time::Now();
    // The count comes from the clock, not from the number of passes, so a slow frame skips letters
    // rather than slowing the typing: 0.2 seconds in, 4 letters are due. The first pass hides the
    // whole text, and an empty outcome skips the loop.
    for (size_t shown = 0; shown < letters.size();) {
        _questionTMP->SetText(std::string(_outcome).insert(letters[shown], HiddenFromHere));
        const double nextLetterTime = start + static_cast<double>(shown + 1) * SecondsPerLetter;
        co_await Engine::Seconds(nextLetterTime - Engine::Time::Now());
        shown = static_cast<size_t>((Engine::Time::Now() - start) / SecondsPerLetter);
    }
    _questionTMP->SetText(_outcome);
    _inAnswerRevealAnimation = false;
}

void UIRandomEventDialog::FadeInClaimItems(float delay) {
    _claimFade.Kill();
    // Keeps the claim view from taking taps until the fade has ended.
    _claimTrans->SetBlocksRaycasts(false);
    // The duration is in proportion to what is still missing: 0.5 seconds from alpha 0, but 0.2
    // from alpha 0.6.
    _claimFade = Engine::Tweens::Fade(*_claimTrans, 1, (1 - _claimTrans->Alpha()) * FadeSeconds)
                     .SetDelay(delay)
                     .OnComplete([&group = *_claimTrans] { group.SetBlocksRaycasts(true); });
}

void UIRandomEventDialog::OnPointerDown(const Engine::PointerEventData& /*event*/) {
    if (_inAnswerRevealAnimation) InterruptAnimation();
}

void UIRandomEventDialog::InterruptAnimation() {
    // If the routine were left running, its next step would put the partly hidden text back.
    StopAllRoutines();
    _inAnswerRevealAnimation = false;
    _questionTMP->SetText(_outcome);
    FadeInClaimItems(0);
}

void UIRandomEventDialog::OnClickClose() {
    // A button keeps its press to itself, so this tap has yet to cut the reveal short.
    if (_inAnswerRevealAnimation) return InterruptAnimation();
    Close();
}

void UIRandomEventDialog::OnClose() {
    // Closed without an answer, there is no reward to send off.
    if (!_reward) return;
    const Engine::Vec2 position = _claimBtn->Transform().WorldPosition();
    // Cash has to leave through _rewardCash, which also releases the amount held back in
    // ShowClaimItems.
    if (_reward->IsCashReward()) return _rewardCash.FlyFrom(position);
    RewardViewSetting::PlayRewardLootAnimation(position, Engine::SortingLayer::Dialog, {&*_reward, 1});
}

}  // namespace Velmora
