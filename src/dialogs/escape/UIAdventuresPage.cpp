/*
 * Shows the escape page in its state before or after the escape. Setup chooses the state from the
 * saved progress, and only the earlier one needs the progress bar and the button. A click asks
 * Angel to escape, and success opens the story, followed by the claim dialog once the story
 * closes. The page does not redraw itself on success but raises onEscapeSuccess for its listeners.
 */
#include "dialogs/escape/UIAdventuresPage.h"

#include "backend/tracking/KorbEventTrackHelper.h"
#include "dialogs/escape/UIClaimStoryDialog.h"
#include "dialogs/tabs/TwoPageTransition.h"
#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/prestige/Angel.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "engine/tween/Animator.h"
#include "foundation/numbers/NumberText.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/dialog/UIManager.h"
#include "ui/indicators/ProgressBar.h"
#include "ui/settings/UIConfigService.h"

namespace Velmora {
namespace {

const Engine::Registered<UIAdventuresPage> registered;

}  // namespace

void UIAdventuresPage::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("beforeBonusGainTrans", _beforeBonusGainTrans);
    fields.Required("afterBonusGainTrans", _afterBonusGainTrans);
    fields.Required("bonusTips", _bonusTips);
    fields.Required("bonusGainBtn", _bonusGainBtn);
    fields.Required("bonusConditionProgress", _bonusConditionProgress);
    fields.Required("bonusConditionProgressTMP", _bonusConditionProgressTMP);
    fields.Required("buttonAnimation", _buttonAnimation);
    fields.Required("pageTransition", _pageTransition);
    fields.Required("scrollRect", _scrollRect);
    fields.Required("contentSize", _contentSize);
}

void UIAdventuresPage::Setup() {
    // Done in both states, since the tips are a list of texts that all show the same boost.
    RenderFreedomBonusTips();
    const bool hasEscaped = Progress().HasEscaped();
    _beforeBonusGainTrans->SetActive(!hasEscaped);
    _afterBonusGainTrans->SetActive(hasEscaped);
    if (!hasEscaped) RenderUnclaimedView();

    Engine::RectTransform& content = _contentSize->Transform();
    // Stretches the content to at least the height of the scroll area: 900 in an area of 1200
    // becomes 1200, while 1500 stays as it is.
    content.SetSize(Engine::Axis::Vertical, std::max(content.Size().y, _scrollRect->Transform().Size().y));
    _pageTransition->Setup();
}

void UIAdventuresPage::Refresh(int selectIndex) {
    _pageTransition->OnSelect(selectIndex);
}

void UIAdventuresPage::RenderFreedomBonusTips() {
    const std::string text = FormatText("Freedom Boost: Profit x{0:G2}", Angel::EscapeProfit);
    for (const auto& tip : _bonusTips) tip->SetText(text);
}

void UIAdventuresPage::RenderUnclaimedView() {
    const Angel& angel = BusinessService::Instance().GetAngel();
    const BigNumber owned = angel.AlreadyGotAngelBonus().AngelAmount;
    const BigNumber needed = Angel::RequirementAngelAmountOfEscape;

    // CanEscape decides the full bar, the button and its animation alike, so the three cannot
    // disagree. The share of owned officers is used only below that point.
    _bonusConditionProgress->SetProgress(angel.CanEscape() ? 1 : owned.Divide01(needed), false);
    _bonusConditionProgressTMP->SetText(FormatText("{0}/{1}", owned, needed));
    _bonusGainBtn->SetAffordable(angel.CanEscape());
    _bonusGainBtn->Bind(*this, [this] { OnClickEscape(); });
    _buttonAnimation->SetEnabled(angel.CanEscape());
}

void UIAdventuresPage::OnClickEscape() {
    // Escape itself decides whether the click succeeds, and a refusal changes nothing here. The
    // click is reported either way.
    if (BusinessService::Instance().GetAngel().Escape()) OnEscapeSuccess();
    KorbEventTrackHelper::Get("click_escape_map").Send();
}

void UIAdventuresPage::OnEscapeSuccess() {
    UIManager& manager = UIManager::Instance();
    auto& story = manager.ShowDialogSync<UIClaimStoryDialog>(DialogID::DialogID_UIClaimStoryDialog,
                                                             ViewSettings().GetStorySettings().ClaimStoryConfigs);
    // The manager is the subscriber, not this page, because the page may be gone by the time the
    // story closes. The claim dialog must still follow.
    story.onClosed.Subscribe(
        manager, [&manager](DialogBase& /*story*/) { manager.ShowDialogSync(DialogID::DialogID_UIEscapeClaimDialog); });
    // Raised after the story is shown and its follow-up is subscribed, so a listener may close the
    // page's dialog without losing either.
    onEscapeSuccess.Raise();
    KorbEventTrackHelper::Get("show_escape_page").Send();
}

}  // namespace Velmora
