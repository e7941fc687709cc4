#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "ui/dialog/DialogID.h"

namespace Engine {
class Canvas;
class GraphicRaycaster;
}  // namespace Engine

namespace Velmora {

class UIButtonPro;
class UIDialogLogic;

/// The component at the root of every screen, dialog and overlay. One that is opened with data derives from
/// `DialogWith` instead.
///
/// The enter animation grows the child named "Content" and dims with the child named "Background".
class DialogBase : public Engine::Component {
public:
    DialogBase();
    ~DialogBase() override;

    void Describe(Engine::Fields& fields) override;

    /// UIManager hears it first, so the dialog is recycled by the time that others do.
    Engine::Event<DialogBase&> onClosed;
    Engine::Event<DialogBase&> OnEnterAnimPlayFinished;

    /// Closes at once, and only once. The dialog's routines and subscriptions end and it takes no more input; its
    /// objects last until the end of the frame, so the caller may go on using them.
    void Close();

    DialogID DialogId() const { return _dialogId; }
    bool IsClosed() const { return _isClosed; }
    /// Hidden by a full-screen dialog.
    bool Paused() const { return _paused; }
    /// Beneath an ordinary dialog.
    bool Covered() const { return _covered; }
    /// The sorting order of its canvas, now and in the template.
    int Depth() const;
    int OriginalDepth() const { return _originalDepth; }
    UIDialogLogic& UiDialogLogic() const { return *_uiDialogLogic; }
    /// The child named "Background", if there is one.
    Engine::Object* backgroundTrans() const { return _mask.Get(); }

    void SetDialogRaycasterEnabled(bool enabled);
    void MoveExitScreen();
    void MoveEnterScreen();

protected:
    // Each of these runs after the framework has done its own part, so an override need not call its base.

    /// Fills the dialog. It is not sorted or listed yet.
    virtual void OnInit() {}
    /// It is sorted, and its enter animation has begun.
    virtual void OnOpen() {}
    /// It has left the open dialogs; those beneath it are not yet revealed.
    virtual void OnRecycle() {}
    /// The last call, after everyone has heard `onClosed`. It may open and close other dialogs.
    virtual void OnClose() {}
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    /// Every frame, unless it is paused.
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

    /// An override replaces the animation.
    virtual void OnPlayEnterAnim();
    /// Shrinks "Content", and then closes.
    virtual void OnPlayExitAnim();

private:
    friend class DialogInterludeStrategy;
    friend class UIManager;

    void OnFrame() final;

    virtual void TakeUserData(std::any& /*userData*/) {}
    void Init(std::any userData, std::unique_ptr<UIDialogLogic> logic);
    void Open();
    void Cover();
    void Reveal();
    void Pause();
    void Resume();

    DialogID _dialogId = DialogID::DialogID_Invaild;
    bool _playOpenAnim = true;
    std::vector<Engine::Handle<UIButtonPro>> _closeButtons;

    std::unique_ptr<UIDialogLogic> _uiDialogLogic;
    Engine::Handle<Engine::Object> _animTarget;
    Engine::Handle<Engine::Object> _mask;
    Engine::Handle<Engine::Canvas> _cachedCanvas;
    Engine::Handle<Engine::GraphicRaycaster> _dialogRaycaster;
    int _originalDepth = 0;
    bool _isClosed = false;
    bool _paused = false;
    bool _covered = false;
};

[[noreturn]] void ThrowMissingUserData(const DialogBase& dialog);

/// A dialog that is opened with a `T`, which it keeps: a value, a `shared_ptr` to a model that a reset replaces, or a
/// pointer to one that lasts the whole run. `UIManager::ShowDialogSync` does not compile without it.
template <class T>
class DialogWith : public DialogBase {
public:
    using UserDataType = T;

protected:
    /// From `OnInit` on.
    const T& Data() const { return _userData.value(); }

private:
    void TakeUserData(std::any& userData) final {
        T* given = std::any_cast<T>(&userData);
        if (!given) ThrowMissingUserData(*this);
        _userData.emplace(std::move(*given));
    }

    std::optional<T> _userData;
};

}  // namespace Velmora
