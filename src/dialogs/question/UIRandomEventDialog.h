#pragma once

#include <optional>
#include <string>

#include "dialogs/question/AnswerItemView.h"
#include "dialogs/rewards/HeldBackCash.h"
#include "economy/offers/QuestionCreator.h"
#include "engine/canvas/input/PointerHandlers.h"
#include "engine/tween/Tween.h"
#include "ui/dialog/DialogBase.h"

namespace Engine {
class CanvasGroup;
}

namespace Velmora {

/// A situation from prison life with two answers. Either pays at once; its outcome is then typed out letter by letter,
/// and the reward flies off when the dialog closes.
class UIRandomEventDialog : public DialogWith<Question>, public Engine::IPointerPressHandler {
public:
    void Describe(Engine::Fields& fields) override;

    /// Shows the question together with both outcomes, for proofreading.
    void TestQuestion();

    /// A press anywhere shows the rest of the outcome at once.
    void OnPointerDown(const Engine::PointerEventData& event) override;
    void OnPointerUp(const Engine::PointerEventData& /*event*/) override {}

private:
    void OnInit() override;
    void OnClose() override;

    const QuestionConfig& Config() const { return Data().GetQuestionConfig(); }
    void SetupAnswers();
    void ShowChoiceItems();
    void OnClickAnswer(bool isCorrect);
    void ShowClaimItems(const RewardItem& reward, bool isCorrect);
    void OnClickClose();

    Engine::Routine AnimationText();
    void FadeInClaimItems(float delay);
    void InterruptAnimation();

    Engine::Handle<Engine::Text> _questionTMP;
    Engine::Handle<UIButtonPro> _choice1;
    Engine::Handle<UIButtonPro> _choice2;
    Engine::Handle<Engine::Text> _choice1Text;
    Engine::Handle<Engine::Text> _choice2Text;
    Engine::Handle<Engine::Text> _rewardText;
    Engine::Handle<Engine::Text> _rewardTip;
    Engine::Handle<UIButtonPro> _closeBtn;
    Engine::Handle<UIButtonPro> _claimBtn;
    /// All that is shown before the choice, and all that is shown after it.
    Engine::Handle<Engine::Object> _choiceTrans;
    Engine::Handle<Engine::CanvasGroup> _claimTrans;

    std::optional<AnswerItemView> _rightAnswerItemView;
    std::optional<AnswerItemView> _wrongAnswerItemView;
    std::optional<RewardItem> _reward;
    HeldBackCash _rewardCash;
    std::string _outcome;
    bool _inAnswerRevealAnimation = false;
    Engine::Tween _claimFade;
};

}  // namespace Velmora
