#pragma once

#include <map>
#include <memory>
#include <string>

#include "guide/graph/GuideNodes.h"
#include "ui/dialog/DialogBase.h"

namespace Velmora {

class GuideDialogueView;
class GuideHighlight;
class GuideNodeGraph;
class GuidePointer;
class NonDrawingGraphic;

/// The tutorial overlay. It presents the step that a tutorial is at, and moves on when that is done. Whatever a step
/// shows stays until a later step changes it.
class GuideDialog : public DialogBase {
public:
    using MaskType = GuideMaskNode::MaskType;

    void Describe(Engine::Fields& fields) override;

    void InitDialog(std::shared_ptr<GuideNodeGraph> nodeGraph);
    /// Presents the next step or ends the tutorial, unless the end conditions of this step hold it back.
    void DoNextStepGuide();
    /// The tutorial counts as finished.
    void EndGuide();

private:
    void OnInit() override;
    void OnRecycle() override;

    void PresentStep();
    void Present(const GuideCharacterDialogueNode& step);
    void Present(const GuideClickUiNode& step);
    void Present(const GuideClickAreaNode& step);
    void Present(const GuideCopyEventNode& step);
    void Present(const GuideArrowNode& step);
    void Present(const GuideMaskNode& step);
    void Present(const GuideDialogChildsActiveNode& step);
    void Present(const GuideWaitNode& step);
    void Present(const GuideAutoScrollNode& step);
    void ClearClickUi();

    Engine::Routine RunDialogue(const GuideCharacterDialogueNode* step);
    Engine::Routine ExitDialogue();
    Engine::Routine BindHighlight();
    Engine::Routine WaitOut(const GuideWaitNode* step);

    void OnGuideBtnClicked();
    void OnNextDialogueButtonClicked();

    /// Moves on unless the tutorial has left that step meanwhile.
    void Leave(const GuideNodeBase& step);
    void LeaveIfAutoNext(const GuideNodeBase& step);
    bool LeavingClearsHighlight() const;
    /// Ends the tutorial with a warning, and answers null, when the object is not on screen.
    Engine::Object* FindOrEnd(const std::string& path);
    void IndexByName(Engine::Object& object);

    Engine::Handle<GuideDialogueView> _dialogue;
    Engine::Handle<GuideHighlight> _highlight;
    Engine::Handle<GuidePointer> _pointer;
    Engine::Handle<UIButtonPro> _clickArea;
    Engine::Handle<Engine::Object> _transparentMask;
    Engine::Handle<Engine::Object> _fullScreenMask;
    Engine::Handle<Engine::Object> _businessMaskTrans;
    Engine::Handle<NonDrawingGraphic> _closeGuideMaskBtn;
    Engine::Handle<Engine::Object> _closeGuideMaskTrans;

    std::shared_ptr<GuideNodeGraph> _curGuideNodeGraph;
    const GuideNodeBase* _curGuideNode = nullptr;
    /// What a tap on the highlight also raises.
    Engine::Handle<Engine::Event<>> _curClickEvent;
    std::map<std::string, Engine::Handle<Engine::Object>> _dialogChildDic;
};

}  // namespace Velmora
