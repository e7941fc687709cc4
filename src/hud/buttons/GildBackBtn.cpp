/*
 * Switches gild mode off, or opens the dialog that leads to it, and shows which of the two a tap
 * will do. The button never turns the mode on itself. Its picture follows OnGildStateChange, so it
 * stays right whoever changes the mode.
 */
#include "hud/buttons/GildBackBtn.h"

#include "dialogs/gild/UIGildInfoDialog.h"
#include "economy/BusinessService.h"
#include "economy/prestige/Gild.h"
#include "engine/canvas/Image.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/dialog/UIManager.h"
#include "ui/services/GildViewService.h"

namespace Velmora {
namespace {

const Engine::Registered<GildBackBtn> registered;

// Having gilded every business comes first and wins over the other two states.
UIGildInfoDialog::GildInfoState NextGildStep() {
    using enum UIGildInfoDialog::GildInfoState;
    if (Gild::HasGildAllBusinesses()) return Full;
    return GildViewService::Instance().CanEnterGildState() ? Boost : Exchange;
}

void ShowGildInfo() {
    UIManager::Instance().ShowDialogSync<UIGildInfoDialog>(DialogID::DialogID_UIGildInfoDialog).Setup(NextGildStep());
}

void ShowGildAll() {
    UIManager::Instance().ShowDialogSync(DialogID::DialogID_UIGildAllDialog);
}

}  // namespace

void GildBackBtn::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("btn", _btn);
    fields.Required("image", _image);
    fields.Required("enterSprite", _enterSprite);
    fields.Required("backSprite", _backSprite);
}

void GildBackBtn::Initialized() {
    _btn->Bind(*this, [this] { OnButtonClicked(); });
    // The mode outlasts a restart's rebuild of the screens.
    ShowState(GildViewService::Instance().GildStateOn());
}

// The picture is not touched here; switching the mode off brings ShowState about through the
// event.
void GildBackBtn::OnButtonClicked() {
    GildViewService& gildView = GildViewService::Instance();
    if (gildView.GildStateOn()) {
        gildView.SetGildStateOn(false);
    } else {
        ShowGildInfo();
    }
}

void GildBackBtn::RegisterEvents() {
    // Clearing first keeps a repeated call from subscribing twice.
    UnRegisterEvents();
    _subscriptions.push_back(
        GildViewService::Instance().OnGildStateChange.Subscribe([this](bool on) { ShowState(on); }));
    // This also fires for the info dialog that this button opens, which does no harm because the
    // mode is off at that point.
    _subscriptions.push_back(UIManager::Instance().OnDialogOpened.Subscribe(
        [](DialogBase&) { GildViewService::Instance().SetGildStateOn(false); }));
    _subscriptions.push_back(BusinessService::Instance().GetGild().OnGildAllBusinesses.Subscribe(ShowGildAll));
}

void GildBackBtn::ShowState(bool gildStateOn) {
    _image->SetSprite(gildStateOn ? _backSprite : _enterSprite);
}

}  // namespace Velmora
