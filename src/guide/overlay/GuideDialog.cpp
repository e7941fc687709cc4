/*
 * Runs a tutorial on screen. PresentStep takes the current step from the graph and hands it to the
 * code for its kind, which sets up the dialogue, highlight, pointer or masks. A step then ends by
 * a tap, a wait, a callback or at once, and these ways lead to DoNextStepGuide, which advances the
 * graph and presents again. Steps that end at once therefore run as nested calls. The current step
 * pointer, the pending click event and the handler on the click area are shared between steps, so
 * what one step leaves there is what a later tap meets.
 */
#include "guide/overlay/GuideDialog.h"

#include "engine/canvas/input/EventSystem.h"
#include "engine/scene/ComponentTypes.h"
#include "foundation/numbers/NumberParsing.h"
#include "foundation/tasks/TaskManager.h"
#include "guide/GuideService.h"
#include "guide/GuideTargets.h"
#include "guide/graph/GuideActionNode.h"
#include "guide/graph/GuideNodeGraph.h"
#include "guide/overlay/GuideDialogueView.h"
#include "guide/overlay/GuideHighlight.h"
#include "guide/overlay/GuidePointer.h"
#include "platform/Log.h"
#include "ui/buttons/NonDrawingGraphic.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/layout/ScrollViewAutoScroll.h"

namespace Velmora {
namespace {

using Engine::Object;
using Engine::Routine;

const Engine::Registered<GuideDialog> registered;

constexpr std::string_view GUIDE_TASK_GROUP = "GUIDE_TASK";
constexpr std::string_view MAP_BUSINESS_PATH =
    "Canvas/ScreenContainer/UIPlayScreenDialog(Clone)/IndustryGrid/Viewport/Content/";
constexpr float DialogueExitSeconds = 0.25F;

// The prefix test comes first, so that the cut is within the path. What follows the prefix is read
// as the row's number: a path that ends in "Content/1" matches, one that ends in "Content/2" does
// not.
bool IsFirstBusinessRow(std::string_view path) {
    return path.starts_with(MAP_BUSINESS_PATH) && ParseInt(path.substr(MAP_BUSINESS_PATH.size())) == 1;
}

}  // namespace

void GuideDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("dialogue", _dialogue);
    fields.Required("highlight", _highlight);
    fields.Required("pointer", _pointer);
    fields.Required("clickArea", _clickArea);
    fields.Required("transparentMask", _transparentMask);
    fields.Required("fullScreenMask", _fullScreenMask);
    fields.Required("businessMaskTrans", _businessMaskTrans);
    fields.Required("closeGuideMaskBtn", _closeGuideMaskBtn);
    fields.Required("closeGuideMaskTrans", _closeGuideMaskTrans);
}

void GuideDialog::OnInit() {
    IndexByName(GetObject());
    // The masks stop only new presses. A finger already down could drag the target off the screen, or go on spending.
    Engine::EventSystem::Instance().CancelPress();
}

void GuideDialog::IndexByName(Object& object) {
    // The key is the bare name without its path, so where two objects share a name, the one
    // visited later replaces the earlier. The walk starts with the dialog's own object and goes
    // down depth first.
    _dialogChildDic[object.Name()] = object;
    for (const auto& child : object.Children()) IndexByName(*child);
}

void GuideDialog::OnRecycle() {
    // WaitOut runs in the task manager and not as a routine of this dialog, so it has to be
    // stopped by its group.
    TaskManager::StopAllTasksInGroup(GUIDE_TASK_GROUP);
    // This also switches a hidden target back on, which would otherwise stay hidden in the game
    // after the overlay is gone.
    _highlight->Clear();
}

// Moving from step to step

void GuideDialog::InitDialog(std::shared_ptr<GuideNodeGraph> nodeGraph) {
    _curGuideNodeGraph = std::move(nodeGraph);
    PresentStep();
}

// When the end conditions fail nothing changes, and the step stays current until another call
// tries again.
void GuideDialog::DoNextStepGuide() {
    if (IsClosed() || !_curGuideNode || !_curGuideNode->CheckGuideNodeEndCondition()) return;
    // The clearing goes by the step being left, so it must come before the graph advances. After
    // PresentStep it would wipe the highlight that the next step has just set up.
    if (LeavingClearsHighlight()) {
        _highlight->Clear();
        _curClickEvent = nullptr;
        // A highlight on the first business row switched the full-screen mask off in favour of the
        // business mask, and this swaps them back.
        _fullScreenMask->SetActive(true);
        _businessMaskTrans->SetActive(false);
    }
    if (_curGuideNodeGraph->DoNextStepGuide()) {
        PresentStep();
    } else {
        EndGuide();
    }
}

// Only click and arrow steps carry such a flag. After any other kind the highlight stays, so that
// several steps can share one.
bool GuideDialog::LeavingClearsHighlight() const {
    if (const auto* click = dynamic_cast<const GuideClickUiNode*>(_curGuideNode)) return click->ClearNodeEnd;
    const auto* arrow = dynamic_cast<const GuideArrowNode*>(_curGuideNode);
    return arrow && arrow->ClearClickNodeEnd;
}

void GuideDialog::Leave(const GuideNodeBase& step) {
    // Steps are compared by address. If a tap has already moved the tutorial on when a delayed
    // routine finishes, the call does nothing instead of skipping the next step.
    if (_curGuideNode == &step) DoNextStepGuide();
}

void GuideDialog::LeaveIfAutoNext(const GuideNodeBase& step) {
    if (step.AutoNext()) Leave(step);
}

void GuideDialog::EndGuide() {
    // Several paths can lead here, and this check keeps the end from being reported twice.
    if (IsClosed()) return;
    if (_curGuideNodeGraph) GuideService::Instance().OnGuideEnd(*_curGuideNodeGraph);
    Close();
}

// On null the tutorial has already been reported as ended and the dialog told to close, so the
// caller must return without setting anything up.
Object* GuideDialog::FindOrEnd(const std::string& path) {
    if (Object* found = GuideTargets::FindShown(path)) return found;
    EndGuide();
    Platform::Log::Warning("[Guide Dialog] GuideUiGameObjectPath = {} is Error!!GuideId = {}", path,
                           _curGuideNodeGraph->GuideId());
    return nullptr;
}

// The casts rely on each node reporting the type that matches its class. A step may advance the
// tutorial before its Present returns, so nothing after the switch could count on the current step
// being the same.
void GuideDialog::PresentStep() {
    _curGuideNode = _curGuideNodeGraph->CurGuideNode();
    if (!_curGuideNode) return;
    const GuideNodeBase& step = *_curGuideNode;
    switch (step.GetGuideNodeType()) {
        case GuideNodeType::GuideCharacterDialogueNode:
            return Present(static_cast<const GuideCharacterDialogueNode&>(step));
        case GuideNodeType::GuideDialogueExitNode:
            StartRoutine(ExitDialogue());
            return;
        case GuideNodeType::GuideClickUiNode:
            return Present(static_cast<const GuideClickUiNode&>(step));
        case GuideNodeType::GuideClickUiClearNode:
            return ClearClickUi();
        case GuideNodeType::GuideClickAreaNode:
            return Present(static_cast<const GuideClickAreaNode&>(step));
        case GuideNodeType::GuideCopyEventNode:
            return Present(static_cast<const GuideCopyEventNode&>(step));
        case GuideNodeType::GuideArrowNode:
            return Present(static_cast<const GuideArrowNode&>(step));
        case GuideNodeType::GuideMaskNode:
            return Present(static_cast<const GuideMaskNode&>(step));
        case GuideNodeType::GuideDialogChildsActiveNode:
            return Present(static_cast<const GuideDialogChildsActiveNode&>(step));
        case GuideNodeType::GuideWaitNode:
            return Present(static_cast<const GuideWaitNode&>(step));
        case GuideNodeType::GuideAutoScrollNode:
            return Present(static_cast<const GuideAutoScrollNode&>(step));
        case GuideNodeType::GuideActionNode:
            // The way onward is passed as a callback, so this step has no AutoNext check here.
            return static_cast<const GuideActionNode&>(step).DoGuideActions([this] { DoNextStepGuide(); });
        case GuideNodeType::None:
        case GuideNodeType::GuideBeginNode:
        case GuideNodeType::GuideEndNode:
            return;
    }
}

// Dialogue

void GuideDialog::Present(const GuideCharacterDialogueNode& step) {
    _pointer->HideHand();
    // RunDialogue may bind its own handler only a frame later. Until then a tap must not reach the
    // handler of an earlier step.
    _clickArea->onClick.Clear();
    StartRoutine(RunDialogue(&step));
}

Routine GuideDialog::RunDialogue(const GuideCharacterDialogueNode* step) {
    const bool someoneEntered = _dialogue->Show(*step);
    if (someoneEntered) co_await Engine::NextFrame();
    if (step->FullScreenClickArea) {
        // With the whole screen as click area, a tap anywhere turns the page. Otherwise the area
        // shrinks to nothing, and no tap lands until a later step gives it a size. The handler is
        // bound in both cases.
        _highlight->CoverScreen();
    } else {
        _highlight->ClearClickArea();
    }
    _clickArea->Bind(*this, [this] { OnNextDialogueButtonClicked(); });
    LeaveIfAutoNext(*step);
}

void GuideDialog::OnNextDialogueButtonClicked() {
    // NextLine has already shown the next line when it answers true. With two lines, the first tap
    // brings up the second line, and the second tap hides the dialogue and moves on.
    if (!_dialogue->IsShowing() || _dialogue->NextLine()) return;
    _dialogue->Hide();
    DoNextStepGuide();
}

Routine GuideDialog::ExitDialogue() {
    // The step is remembered because the tutorial may move on during the wait. A later step could
    // have opened the dialogue again by then, and hiding it would remove the new lines.
    const GuideNodeBase* step = _curGuideNode;
    // If nobody is speaking there is nothing to wait for, and the step is left at once.
    const bool isLeaving = _dialogue->PlayExit();
    if (isLeaving) {
        co_await Engine::Seconds(DialogueExitSeconds);
        if (_curGuideNode == step) _dialogue->Hide();
    }
    Leave(*step);
}

// The highlight

void GuideDialog::Present(const GuideClickUiNode& step) {
    Object* target = FindOrEnd(step.GuideUiGameObjectPath);
    if (!target) return;
    // The inner path is searched below the target. The highlight shows the whole target while the
    // click area fits this element, or the target itself if there is no such element.
    Object* element = target->Find(step.GuideClickUiGameObjectPath);
    if (!element) element = target;

    const bool forwardsTap = step.EventType == GuideClickUiNode::UnityEventType::CopyClickEvent;
    // Without forwarding, the event of an earlier step is dropped too, and a tap only moves the
    // tutorial on.
    _curClickEvent = forwardsTap ? GuideTargets::ClickEventOf(*element) : nullptr;
    StartRoutine(BindHighlight());

    // A copy stands still, and the first lessons need to see their business at work.
    if (IsFirstBusinessRow(step.GuideUiGameObjectPath)) {
        _fullScreenMask->SetActive(false);
        _highlight->ShowThrough(*_businessMaskTrans, *target);
    } else {
        _highlight->ShowCopyOf(*target);
    }
    _highlight->FitClickArea(*element);
    // HideTarget works on the object that ShowThrough or ShowCopyOf has just recorded, so it has
    // to follow them.
    if (step.HideOriginGuideUiGo) _highlight->HideTarget();
    LeaveIfAutoNext(step);
}

Routine GuideDialog::BindHighlight() {
    _clickArea->onClick.Clear();
    // The new handler waits a frame, so a tap that is handled in the meantime does not count for
    // this step.
    co_await Engine::NextFrame();
    _clickArea->Bind(*this, [this] { OnGuideBtnClicked(); });
}

void GuideDialog::OnGuideBtnClicked() {
    // The target is switched back on before the event is raised, so that the game's own handlers
    // find it active.
    _highlight->RestoreTarget();
    if (_curClickEvent) _curClickEvent->Raise();
    // This is the step that is current at the tap. If the click step went on by itself, it can be
    // a later one, such as an arrow step.
    GuideNodeGraph::GuideLogEvent(_curGuideNode->LogContent());
    DoNextStepGuide();
}

// Unlike the clearing in DoNextStepGuide, this also removes the tap handler, and it leaves the
// masks as they are.
void GuideDialog::ClearClickUi() {
    _highlight->Clear();
    _curClickEvent = nullptr;
    _clickArea->onClick.Clear();
    DoNextStepGuide();
}

// Only the area changes here, and the handler bound by an earlier step stays. With ApplyClone, or
// without a path, the area keeps its present size as well.
void GuideDialog::Present(const GuideClickAreaNode& step) {
    if (step.FullScreen) {
        _highlight->CoverScreen();
    } else if (!step.ApplyClone && !step.CloneAreaSizeGoPath.empty()) {
        Object* model = FindOrEnd(step.CloneAreaSizeGoPath);
        if (!model) return;
        _highlight->FitClickArea(*model, step.AreaSize);
    }
    LeaveIfAutoNext(step);
}

void GuideDialog::Present(const GuideCopyEventNode& step) {
    const Object* element = FindOrEnd(step.GuideClickUiGameObjectPath);
    if (!element) return;
    // The next tap on the highlight raises this event in place of the earlier one. The step has to
    // come after the click step, which sets the event itself.
    _curClickEvent = GuideTargets::ClickEventOf(*element);
    DoNextStepGuide();
}

// The other steps

void GuideDialog::Present(const GuideArrowNode& step) {
    if (step.ArrowDirection == GuideClickUiNode::ArrowDirectionEnum::None) {
        _pointer->Hide();
    } else {
        // A highlight that stands in for its target may have hidden it.
        Object* target = _highlight->HiddenTargetAt(step.GuideUiGameObjectPath);
        if (!target) target = FindOrEnd(step.GuideUiGameObjectPath);
        if (!target) return;
        _pointer->PointAt(*target, step);
    }
    GuideNodeGraph::GuideLogEvent(step.LogContent());
    LeaveIfAutoNext(step);
}

void GuideDialog::Present(const GuideMaskNode& step) {
    const bool closesGuide = step.GuideMaskType == MaskType::CloseGuideMask;
    // Each mask is compared with the one wanted type, so choosing one switches the others off.
    _transparentMask->SetActive(step.GuideMaskType == MaskType::Transparent);
    _fullScreenMask->SetActive(step.GuideMaskType == MaskType::FullScreen);
    _businessMaskTrans->SetActive(step.GuideMaskType == MaskType::BusinessMask);
    _closeGuideMaskBtn->SetActive(closesGuide);
    GuideNodeGraph::GuideLogEvent(step.LogContent());

    _closeGuideMaskBtn->SetPostEvent(step.ClickEventPost);
    _closeGuideMaskTrans->SetActive(closesGuide && step.CloseGuideMaskEnable);
    // The handler of an earlier mask step is removed even if this step does not close the guide.
    _closeGuideMaskBtn->onClick.Clear();
    if (closesGuide) _closeGuideMaskBtn->Bind(*this, [this] { EndGuide(); });
    LeaveIfAutoNext(step);
}

void GuideDialog::Present(const GuideDialogChildsActiveNode& step) {
    if (step.ControlAllActive) {
        for (const auto& [name, child] : _dialogChildDic) child->SetActive(step.AllChildActiveValue);
    } else {
        for (const auto& info : step.ChildActiveInfos) {
            const auto child = _dialogChildDic.find(info.ChildName);
            // Names that the dialog does not have are skipped. If a name is listed twice, the
            // later entry wins.
            if (child != _dialogChildDic.end()) child->second->SetActive(info.Active);
        }
    }
    DoNextStepGuide();
}

void GuideDialog::Present(const GuideWaitNode& step) {
    GuideNodeGraph::GuideLogEvent(step.LogContent());
    TaskManager::StartTask(WaitOut(&step), GUIDE_TASK_GROUP);
}

Routine GuideDialog::WaitOut(const GuideWaitNode* step) {
    // A wait of zero or less goes on without a pause.
    if (step->WaitTime > 0) co_await Engine::Seconds(step->WaitTime);
    Leave(*step);
}

void GuideDialog::Present(const GuideAutoScrollNode& step) {
    const Object* view = FindOrEnd(step.GuideAutoScrollGameObjectPath);
    // The second search is skipped if the first fails, since that has already ended the tutorial.
    const Object* target = view ? FindOrEnd(step.GuideScrollToGameObjectPath) : nullptr;
    if (!target) return;
    // If the view lacks this component nothing scrolls, but the step still counts as presented.
    if (auto* scroll = view->GetComponent<ScrollViewAutoScroll>()) scroll->ScrollToFrameImmediately(*target);
    LeaveIfAutoNext(step);
}

}  // namespace Velmora
