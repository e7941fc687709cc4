#pragma once

#include <any>
#include <functional>
#include <map>
#include <type_traits>

#include "engine/canvas/Sorting.h"
#include "engine/scene/MonoSingleton.h"
#include "ui/dialog/DialogBase.h"
#include "ui/dialog/DialogInterludeStrategy.h"

namespace Velmora {

template <class T>
concept TakesUserData = requires {
    typename T::UserDataType;
};

/// Opens every screen, dialog and overlay, each above those that are open, and destroys them when they close. It lives
/// in "MainScene": code that may run before that is loaded, or during shutdown, asks for `Existing()`.
class UIManager : public Engine::MonoSingleton<UIManager> {
public:
    template <class T>
    using OnReady = std::type_identity_t<std::function<void(T&)>>;

    void Describe(Engine::Fields& fields) override;

    /// The dialog is listed, but its opener has not yet filled it.
    Engine::Event<DialogBase&> OnDialogOpened;
    Engine::Event<DialogID> OnDialogClosed;

    /// Always makes a new dialog, also when one of that id is open. `onDialogReady` runs before this returns.
    /// Throws, and leaves nothing behind, for an id without a row, a broken template or a failing `OnInit`.
    template <class T = DialogBase>
    requires(!TakesUserData<T>) T& ShowDialogSync(DialogID dialogId, const OnReady<T>& onDialogReady = {}) {
        return Ready<T>(CreateDialog(dialogId, {}), onDialogReady);
    }

    template <TakesUserData T>
    T& ShowDialogSync(DialogID dialogId, typename T::UserDataType userData, const OnReady<T>& onDialogReady = {}) {
        return Ready<T>(CreateDialog(dialogId, std::move(userData)), onDialogReady);
    }

    /// The oldest open dialog with that id, if it is a `T`.
    template <class T = DialogBase>
    T* GetDialog(DialogID dialogId) const {
        return dynamic_cast<T*>(FindDialog(dialogId));
    }

    /// The oldest open dialog that is a `T`.
    template <class T>
    T* GetDialog() const {
        for (const auto& dialog : _dialogs) {
            if (auto* found = dynamic_cast<T*>(dialog.Get())) return found;
        }
        return nullptr;
    }

    template <class T = UIDialogLogic>
    T* GetDialogLogic(DialogID dialogId) const {
        const DialogBase* dialog = FindDialog(dialogId);
        return dialog ? dynamic_cast<T*>(&dialog->UiDialogLogic()) : nullptr;
    }

    template <class T>
    T* GetDialogLogic() const {
        for (const auto& dialog : _dialogs) {
            if (auto* found = dynamic_cast<T*>(&dialog->UiDialogLogic())) return found;
        }
        return nullptr;
    }

    const DialogList& OpenDialogs() const { return _dialogs; }
    DialogBase* GetTopDialog() const { return _dialogs.empty() ? nullptr : _dialogs.back().Get(); }
    bool IsAnyDialogOpen() const { return !_dialogs.empty(); }
    bool IsAnyDialogOpen(DialogType dialogType) const;

    // These do nothing when there is no such dialog.
    void CloseDialog(DialogID dialogId) { CloseDialog(FindDialog(dialogId)); }
    void CloseDialog(DialogBase* dialog);
    void CloseTopDialog() { CloseDialog(GetTopDialog()); }
    /// Oldest first, and also those that open meanwhile.
    void CloseAllDialog();

    Engine::Object& GetDialogContainer(DialogType dialogType) const;
    static Engine::SortingLayer GetDialogCanvasLayerID(DialogType dialogType);
    Engine::Canvas& RootCanvas() const { return *_rootCanvas; }
    /// World units for each design pixel.
    float UIRootCanvasScale() const;
    /// The sorting order that is in front of every open dialog.
    int CurDialogBaeDepth() const { return _curDialogBaseDepth; }

private:
    template <class T>
    static T& Ready(Engine::Object& object, const OnReady<T>& onDialogReady) {
        T& dialog = object.RequireComponent<T>();
        if (onDialogReady) onDialogReady(dialog);
        return dialog;
    }

    void OnCreate() override;
    void OnFrame() override;

    DialogBase* FindDialog(DialogID dialogId) const;
    Engine::Object& CreateDialog(DialogID dialogId, std::any userData);
    DialogBase& SpawnDialog(DialogID dialogId, std::any userData);
    void InitDialogDepth(const DialogBase& dialog);
    void RestoreDialogDepth(const DialogBase& dialog);
    void HandleDialogClosed(DialogBase& dialog);

    Engine::Handle<Engine::Object> _screenContainer;
    Engine::Handle<Engine::Object> _hudContainer;
    Engine::Handle<Engine::Object> _dialogContainer;
    Engine::Handle<Engine::Object> _guideContainer;
    Engine::Handle<Engine::Canvas> _rootCanvas;

    DialogList _dialogs;
    /// What `_curDialogBaseDepth` became when each open dialog was sorted.
    std::map<const DialogBase*, int> _depthIncrementDic;
    int _curDialogBaseDepth = 0;
};

}  // namespace Velmora
