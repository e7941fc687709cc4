/*
 * Shows a conversation line by line between a left and a right speaker. Show keeps the step and a
 * line index, places the view and brings in the portraits. NextLine then moves the index on until
 * the lines run out. PlayExit only starts the animations, so the caller has to let them run before
 * it calls Hide, which drops the step and switches everything off.
 */
#include "guide/overlay/GuideDialogueView.h"

#include "engine/canvas/Image.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "engine/tween/Animator.h"
#include "guide/graph/GuideNodeGraph.h"
#include "guide/graph/GuideNodes.h"

namespace Velmora {
namespace {

const Engine::Registered<GuideDialogueView> registered;

constexpr Engine::Vec2 DefaultDialoguePos{0, -608};

}  // namespace

void GuideDialogueView::Side::Describe(Engine::Fields& fields) {
    fields.Required("characterImage", characterImage);
    fields.Required("contentRoot", contentRoot);
    fields.Required("contentTMP", contentTMP);
    fields.Required("characterAnimator", characterAnimator);
}

bool GuideDialogueView::Side::PlayExit(std::string_view state) const {
    // The content root is active only on the side that spoke last, so this tells who is speaking.
    if (!contentRoot->ActiveSelf()) return false;
    characterAnimator->Play(state);
    return true;
}

void GuideDialogueView::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("left", _left);
    fields.Required("right", _right);
    fields.Required("characterDialogueSprites", _characterDialogueSprites);
    fields.Required("tapHint", _tapHint);
}

bool GuideDialogueView::Show(const GuideCharacterDialogueNode& step) {
    _curCharacterDialogueNode = &step;
    _curCharacterDialogueIndex = 0;
    // An offset of exactly (0, 0) counts as not set and gives the default position.
    Transform().SetLocalPosition(step.RootOffset == Engine::Vec2(0, 0) ? DefaultDialoguePos : step.RootOffset);
    SetActive(true);
    _tapHint->SetActive(step.FullScreenClickArea && !step.AutoNext());
    ShowLine();

    const bool leftEnters = ShowPortrait(_left, step.FirstLeftCharacterId());
    const bool rightEnters = ShowPortrait(_right, step.FirstRightCharacterId());
    return leftEnters || rightEnters;
}

// Nobody leaves the side as it is. Another id without a picture still activates the portrait, with
// its image disabled, and can count as an entrance.
bool GuideDialogueView::ShowPortrait(const Side& side, int characterId) const {
    if (characterId == GuideCharacterDialogueNode::Nobody) return false;
    Engine::Image& portrait = *side.characterImage;
    const bool hasPicture = characterId >= 0 && characterId < std::ssize(_characterDialogueSprites);
    portrait.SetEnabled(hasPicture);
    if (hasPicture) {
        portrait.SetSprite(_characterDialogueSprites[characterId]);
        portrait.SetNativeSize();
    }
    // This has to be read before the portrait is activated, or no entrance would ever be reported.
    const bool wasHidden = !portrait.GetObject().ActiveSelf();
    portrait.SetActive(true);
    return wasHidden;
}

void GuideDialogueView::ShowLine() {
    const auto& lines = _curCharacterDialogueNode->GuideCharacterDatas;
    if (_curCharacterDialogueIndex >= lines.size()) return;
    const GuideCharacterData& line = lines[_curCharacterDialogueIndex];
    (line.IsFaceRight ? _left : _right).contentTMP->SetText(GuideText(line.GuideDialogueContentKey));
    // A speaker who faces right stands on the left, so the flag selects the left box.
    _left.contentRoot->SetActive(line.IsFaceRight);
    _right.contentRoot->SetActive(!line.IsFaceRight);
    GuideNodeGraph::GuideLogEvent(line.GuideLogEventContent);
}

bool GuideDialogueView::NextLine() {
    const auto& lines = _curCharacterDialogueNode->GuideCharacterDatas;
    if (_curCharacterDialogueIndex < lines.size()) {
        GuideNodeGraph::GuideLogEvent(lines[_curCharacterDialogueIndex].GuideClickLogEventContent);
    }
    // With three lines the index goes 0, 1, 2 and the answers are true, true, false. At 3 ShowLine
    // returns early, so the last line stays visible until Hide.
    ++_curCharacterDialogueIndex;
    ShowLine();
    return _curCharacterDialogueIndex < lines.size();
}

bool GuideDialogueView::PlayExit() {
    _tapHint->SetActive(false);
    const bool leftLeaves = _left.PlayExit("LeftDialogueExitAnim");
    // Both calls are made before the results are joined, as a short-circuit would leave the right
    // side standing.
    const bool rightLeaves = _right.PlayExit("RightDialogueExitAnim");
    return leftLeaves || rightLeaves;
}

void GuideDialogueView::Hide() {
    // IsShowing depends on this pointer, so taps that come after this no longer turn pages.
    _curCharacterDialogueNode = nullptr;
    for (const Side* side : {&_left, &_right}) {
        side->contentRoot->SetActive(false);
        side->characterImage->SetActive(false);
    }
    SetActive(false);
}

}  // namespace Velmora
