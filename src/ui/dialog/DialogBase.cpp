/*
 * Takes a dialog through its life: set up, opened, covered or paused and brought back, and finally
 * closed. Init has to come first, because it stores the logic object and the canvas that later
 * steps use without checking. In most steps the dialog's own hook runs before the logic's, and a
 * dialog that closes itself in OnOpen or OnResume keeps its logic from hearing of that step.
 */
#include "ui/dialog/DialogBase.h"

#include <stdexcept>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/input/GraphicRaycaster.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/tween/Tweens.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/dialog/UIDialogLogic.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/DialogSetting.h"

namespace Velmora {
namespace {

namespace Tweens = Engine::Tweens;

const Engine::Registered<DialogBase> registered;

constexpr Engine::Vec2 OffScreen{5000, 0};
constexpr float MaskFadeSeconds = DialogSetting::WindowOpenAnimationDuration / 4;

}  // namespace

void ThrowMissingUserData(const DialogBase& dialog) {
    // typeid on a reference to a polymorphic object gives the actual class, so the message names
    // the concrete dialog.
    throw std::invalid_argument(Engine::TypeName(typeid(dialog)) + " was opened without its data");
}

DialogBase::DialogBase() = default;
// Defined where UIDialogLogic is a complete type, which deleting the owned logic requires.
DialogBase::~DialogBase() = default;

void DialogBase::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("dialogId", _dialogId);
    fields.Optional("playOpenAnim", _playOpenAnim);
    fields.Optional("closeButtons", _closeButtons);
}

void DialogBase::Init(std::any userData, std::unique_ptr<UIDialogLogic> logic) {
    // The data is taken before anything else, so it is there when the two OnInit hooks run.
    TakeUserData(userData);
    _uiDialogLogic = std::move(logic);

    Engine::Object& root = GetObject();
    _cachedCanvas = root.GetOrAddComponent<Engine::Canvas>();
    _cachedCanvas->SetOverrideSorting(true);
    _originalDepth = _cachedCanvas->SortingOrder();
    root.GetOrAddComponent<Engine::CanvasGroup>();
    _dialogRaycaster = root.GetOrAddComponent<Engine::GraphicRaycaster>();
    SetDialogRaycasterEnabled(true);
    // Without a "Content" child there is nothing to animate: the enter animation is skipped and
    // the exit animation closes at once.
    _animTarget = root.Find("Content");
    _mask = root.Find("Background");
    // Bind removes the handlers a button already had, so anything subscribed to its onClick before
    // this is lost.
    for (const auto& button : _closeButtons) button->Bind(*this, [this] { Close(); });

    OnInit();
    _uiDialogLogic->OnInit(*this);
}

void DialogBase::Open() {
    if (_playOpenAnim) OnPlayEnterAnim();
    OnOpen();
    if (!_isClosed) _uiDialogLogic->OnOpen();
}

void DialogBase::OnFrame() {
    OnUpdate(Engine::Time::Delta(), Engine::Time::UnscaledDelta());
}

void DialogBase::Close() {
    // The flag is set before anyone is told, so a listener or hook that calls Close again returns
    // here.
    if (std::exchange(_isClosed, true)) return;
    StopAllRoutines();
    onClosed.Raise(*this);
    // OnClose goes through Guarded because the cleanup below has to happen even if it fails.
    Engine::Guarded("Closing a dialog", [this] { OnClose(); });
    onClosed.Clear();
    StopListening();
    SetActive(false);
}

void DialogBase::Cover() {
    _covered = true;
    SetDialogRaycasterEnabled(false);
    OnCover();
    _uiDialogLogic->OnCover();
}

void DialogBase::Reveal() {
    _covered = false;
    SetDialogRaycasterEnabled(true);
    OnReveal();
    _uiDialogLogic->OnReveal();
}

void DialogBase::Pause() {
    _paused = true;
    SetDialogRaycasterEnabled(false);
    OnPause();
    // A paused dialog is moved aside, not deactivated, so its object stays active.
    MoveExitScreen();
    _uiDialogLogic->OnPause();
}

void DialogBase::Resume() {
    // The dialog returns to the origin, not to wherever it stood before the pause.
    MoveEnterScreen();
    _paused = false;
    SetDialogRaycasterEnabled(true);
    OnResume();
    if (!_isClosed) _uiDialogLogic->OnResume();
}

int DialogBase::Depth() const {
    return _cachedCanvas->SortingOrder();
}

void DialogBase::SetDialogRaycasterEnabled(bool enabled) {
    if (_dialogRaycaster) _dialogRaycaster->SetEnabled(enabled);
}

void DialogBase::MoveExitScreen() {
    Transform().SetLocalPosition(OffScreen);
}

void DialogBase::MoveEnterScreen() {
    Transform().SetLocalPosition({0, 0});
}

void DialogBase::OnPlayEnterAnim() {
    if (!_animTarget) return;
    if (auto* maskImage = _mask ? _mask->GetComponent<Engine::Image>() : nullptr) {
        // The mask starts out clear and reaches its alpha in a quarter of the time the window
        // takes to grow.
        maskImage->SetColor(Engine::Color::Clear());
        Tweens::Fade(*maskImage, DialogSetting::WindowMaskAlpha, MaskFadeSeconds).SetEase(Engine::Ease::Linear);
    }
    // The scale has to be zero before the tween starts, or there would be nothing to grow from.
    _animTarget->Transform().SetLocalScale(0.0F);
    Tweens::Scale(*_animTarget, 1.0F, DialogSetting::WindowOpenAnimationDuration)
        .SetEase(ViewSettings().GetDialogSetting().DialogOpenCurve)
        .OnComplete(Engine::WhileAlive(*this, [this] { OnEnterAnimPlayFinished.Raise(*this); }));
}

void DialogBase::OnPlayExitAnim() {
    if (!_animTarget) return Close();
    // The dialog stays open until the tween completes. If something else closes it meanwhile, the
    // late Close does nothing.
    Tweens::Scale(*_animTarget, 0.0F, DialogSetting::WindowCloseAnimationDuration)
        .SetEase(Engine::Ease::BackIn)
        .OnComplete(Engine::WhileAlive(*this, [this] { Close(); }));
}

}  // namespace Velmora
