/*
 * Creates dialogs from their rows, stacks them by sorting order and takes them down again. Opening
 * runs from CreateDialog through SpawnDialog, which clones, fills, sorts and opens the dialog;
 * then the strategy adjusts the others, and the new one is listed and announced. Closing starts in
 * the dialog itself and returns through its onClosed event to HandleDialogClosed. The list, the
 * base depth and the depth recorded for each dialog must agree: whatever is listed has already
 * been given a recorded depth.
 */
#include "ui/dialog/UIManager.h"

#include <algorithm>

#include "engine/assets/Prefab.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/canvas/sprites/SpritePreloader.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Cloning.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/dialog/StaticCanvasDepth.h"
#include "ui/dialog/UIDialogLogic.h"
#include "ui/dialog/UIResourceDefine.h"

namespace Velmora {
namespace {

using Engine::Object;
using Engine::ParticleSystem;
using Engine::Search;
using Engine::SortingLayer;

const Engine::Registered<UIManager> registered;

DialogType ContainerOf(const DialogBase& dialog) {
    return UIResourceDefine::Row(dialog.DialogId()).DialogType;
}

/// When a tap brings a dialog or takes it away, a hasty second one must not buy whatever is under the finger then.
void DropSecondTap(const DialogBase& dialog) {
    Engine::EventSystem* input = Engine::EventSystem::Existing();
    if (input && ContainerOf(dialog) == DialogType::Container_Dialog) input->DropSecondTap();
}

// A marker whose flag is off counts as no marker, and its canvas is sorted like the others.
bool IsStatic(const Engine::Canvas& canvas) {
    const auto* marker = canvas.GetComponent<StaticCanvasDepth>();
    return marker && marker->StaticCanvas();
}

/// The copy is stretched before it wakes, so that its components measure their real sizes.
Object& InstantiateOver(Object& container, const Object& prototype) {
    std::unique_ptr<Object> copy = Engine::CloneTree(prototype);
    copy->SetName(prototype.Name() + "(Clone)");
    copy->Transform().Stretch();
    // The container owns the copy from here on, and the caller gets only a reference.
    return container.Adopt(std::move(copy));
}

}  // namespace

void UIManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("screenContainer", _screenContainer);
    fields.Required("hudContainer", _hudContainer);
    fields.Required("dialogContainer", _dialogContainer);
    fields.Required("guideContainer", _guideContainer);
    fields.Required("rootCanvas", _rootCanvas);
}

void UIManager::OnCreate() {
    Instance();  // So that `Existing` answers from now on.
}

void UIManager::OnFrame() {
    // Paused is not checked here, so a logic is updated even while its dialog is paused.
    for (const auto& dialog : _dialogs) {
        dialog->UiDialogLogic().OnUpdate(Engine::Time::Delta(), Engine::Time::UnscaledDelta());
    }
}

// Opening

Object& UIManager::CreateDialog(DialogID dialogId, std::any userData) {
    DialogBase& dialog = SpawnDialog(dialogId, std::move(userData));
    // A dialog may close itself while it is being filled or opened. It is then never listed or
    // announced, but its object lasts until the end of the frame and can still be returned.
    if (dialog.IsClosed()) return dialog.GetObject();

    // The strategy gets a copy of the list, as the hooks that it calls may open and close dialogs.
    DialogStrategys::InterludeStrategy.OnDialogOpened(DialogList(_dialogs), dialog);
    _dialogs.emplace_back(dialog);
    DropSecondTap(dialog);
    dialog.GetObject().AddComponent<Engine::SpritePreloader>();
    OnDialogOpened.Raise(dialog);
    return dialog.GetObject();
}

DialogBase& UIManager::SpawnDialog(DialogID dialogId, std::any userData) {
    const UIResourceDefineData& row = UIResourceDefine::Row(dialogId);
    const Object& prototype = Engine::Prefab(row.PrefabPath).Prototype();
    // Checked on the template, so a prefab without a dialog fails before there is a copy to clean
    // up.
    prototype.RequireComponent<DialogBase>();

    auto& dialog = InstantiateOver(GetDialogContainer(row.DialogType), prototype).RequireComponent<DialogBase>();
    // Subscribed before Init, so that a dialog that closes during Init or Open is still recycled
    // and destroyed.
    dialog.onClosed.Subscribe(*this, [this](DialogBase& closed) { HandleDialogClosed(closed); });
    try {
        dialog.Init(std::move(userData), row.LogicType());
        if (dialog.IsClosed()) return dialog;
        // Comes after Init, so that canvases and particles added while the dialog was being filled
        // are sorted too.
        InitDialogDepth(dialog);
        dialog.Open();
    } catch (...) {
        // Nothing could close a dialog that was never listed.
        RestoreDialogDepth(dialog);
        dialog.SetActive(false);
        dialog.GetObject().Destroy();
        throw;
    }
    return dialog;
}

// Adds the current base to the orders set in the template, so it must run only once for each
// dialog. With a base of 8, canvases at 0 and 2 move to 8 and 10, and the next base is 11.
void UIManager::InitDialogDepth(const DialogBase& dialog) {
    const SortingLayer layer = GetDialogCanvasLayerID(ContainerOf(dialog));
    // Starting at the base means that a dialog with nothing to sort still raises it by one.
    int highest = _curDialogBaseDepth;
    dialog.GetObject().ForEachComponent<Engine::Canvas>(Search::IncludeInactive, [&](Engine::Canvas& canvas) {
        if (IsStatic(canvas)) return;
        canvas.SetSortingLayer(layer);
        canvas.SetSortingOrder(canvas.SortingOrder() + _curDialogBaseDepth);
        highest = std::max(highest, canvas.SortingOrder());
    });
    dialog.GetObject().ForEachComponent<ParticleSystem>(Search::IncludeInactive, [&](ParticleSystem& particles) {
        particles.SetSortingOrder(particles.SortingOrder() + _curDialogBaseDepth);
        highest = std::max(highest, particles.SortingOrder());
    });
    _curDialogBaseDepth = highest + 1;
    _depthIncrementDic[&dialog] = _curDialogBaseDepth;
}

// Closing

void UIManager::CloseDialog(DialogBase* dialog) {
    // Does no bookkeeping itself; that follows when the dialog raises onClosed.
    if (dialog) dialog->Close();
}

void UIManager::CloseAllDialog() {
    while (!_dialogs.empty()) {
        const Engine::Handle<DialogBase> oldest = _dialogs.front();
        // Taken off the list before it closes, so the loop advances even if Close does nothing.
        _dialogs.erase(_dialogs.begin());
        CloseDialog(oldest.Get());
    }
}

void UIManager::HandleDialogClosed(DialogBase& dialog) {
    // Must come before RestoreDialogDepth: that erases this dialog's recorded depth and then looks
    // up the top dialog's, which fails if this one is still on top.
    std::erase(_dialogs, Engine::Handle<DialogBase>(dialog));
    RestoreDialogDepth(dialog);
    Engine::Guarded("Recycling a dialog", [&dialog] { dialog.OnRecycle(); });
    DialogStrategys::InterludeStrategy.OnDialogClosed(DialogList(_dialogs), dialog);
    dialog.GetObject().Destroy();
    DropSecondTap(dialog);
    OnDialogClosed.Raise(dialog.DialogId());
}

void UIManager::RestoreDialogDepth(const DialogBase& dialog) {
    // Nothing to restore for a dialog that closed or failed before it was sorted.
    if (_depthIncrementDic.erase(&dialog) == 0) return;
    // Falls back to the depth recorded for the newest dialog left. If A recorded 8 and B above it
    // 11, closing B gives 8, while closing A leaves 11, as B still occupies those orders.
    _curDialogBaseDepth = _dialogs.empty() ? 0 : _depthIncrementDic.at(GetTopDialog());
}

// Finding

DialogBase* UIManager::FindDialog(DialogID dialogId) const {
    const auto found = std::ranges::find(_dialogs, dialogId, [](const auto& dialog) { return dialog->DialogId(); });
    return found == _dialogs.end() ? nullptr : found->Get();
}

bool UIManager::IsAnyDialogOpen(DialogType dialogType) const {
    return std::ranges::any_of(_dialogs, [=](const auto& dialog) { return ContainerOf(*dialog) == dialogType; });
}

Object& UIManager::GetDialogContainer(DialogType dialogType) const {
    switch (dialogType) {
        case DialogType::Container_Screen:
            return *_screenContainer;
        case DialogType::Container_HUD:
            return *_hudContainer;
        case DialogType::Container_Guide:
            return *_guideContainer;
        // Takes ordinary dialogs and any type without a case. GetDialogCanvasLayerID has the same
        // fallback, so a new container needs a case in both.
        default:
            return *_dialogContainer;
    }
}

SortingLayer UIManager::GetDialogCanvasLayerID(DialogType dialogType) {
    switch (dialogType) {
        case DialogType::Container_Screen:
            return SortingLayer::Screen;
        case DialogType::Container_HUD:
            return SortingLayer::HUD;
        case DialogType::Container_Guide:
            return SortingLayer::Guide;
        default:
            return SortingLayer::Dialog;
    }
}

float UIManager::UIRootCanvasScale() const {
    // Only x is read, which relies on a uniform scale. At 0.01, 100 design pixels make one world
    // unit.
    return _rootCanvas->Transform().LocalScale().x;
}

}  // namespace Velmora
