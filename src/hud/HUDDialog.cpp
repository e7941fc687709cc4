/*
 * Wires the bars and buttons of the HUD together and passes dialog events on to them. `OnInit`
 * starts the bars and listens for dialogs, `Setup` then prepares the money bar, the buttons and
 * the unlock view, and `OnRecycle` releases what the two registered. While the shop or the gild
 * dialog is open, the matching bar here is not a loot target; closing the dialog makes it one
 * again. A tap on a bottom button comes back through `OnSelectedAction`, so that the selection is
 * kept in one place.
 */
#include "hud/HUDDialog.h"

#include "engine/scene/ComponentTypes.h"
#include "foundation/records/UserData.h"
#include "hud/bars/BonusBar.h"
#include "hud/bars/DiamondBar.h"
#include "hud/bars/GildCoinBar.h"
#include "hud/bars/HeadButton.h"
#include "hud/bars/MaintaskBar.h"
#include "hud/bars/MoneyBar.h"
#include "hud/buttons/BreakpointButton.h"
#include "hud/buttons/ClaimButton.h"
#include "hud/buttons/GildBackBtn.h"
#include "hud/buttons/GildButton.h"
#include "hud/buttons/ManagerButton.h"
#include "hud/buttons/MultiButton.h"
#include "hud/buttons/UpgradeButton.h"
#include "hud/milestone/BreakpointUnlockView.h"
#include "hud/play/UIPlayScreenDialog.h"
#include "hud/side/TemporarySideButton.h"
#include "ui/dialog/UIManager.h"
#include "ui/services/GildViewService.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/PrefabSetting.h"

namespace Velmora {
namespace {

const Engine::Registered<HUDDialog> registered;

// Does nothing when the gild state is off, when there is no play screen, or when the lowest id is
// not above 0.
void ScrollToGildableBusiness() {
    const GildViewService& gildView = GildViewService::Instance();
    if (!gildView.GildStateOn()) return;
    auto* screen = UIManager::Instance().GetDialog<UIPlayScreenDialog>();
    const int businessId = gildView.LowestGildBusinessId();
    if (screen && businessId > 0) screen->ScrollToBusiness(businessId);
}

}  // namespace

void HUDDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("moneyBar", _moneyBar);
    fields.Required("diamondBar", _diamondBar);
    fields.Required("headButton", _headButton);
    fields.Required("bonusBar", _bonusBar);
    fields.Required("gildCoinBar", _gildCoinBar);
    fields.Required("maintaskBar", _maintaskBar);
    fields.Required("breakpointUnlockView", _breakpointUnlockView);
    fields.Required("multiButton", _multiButton);
    fields.Required("upgradeButton", _upgradeButton);
    fields.Required("claimButton", _claimButton);
    fields.Required("managerButton", _managerButton);
    fields.Required("eventButton", _eventButton);
    fields.Required("breakpointButton", _breakpointButton);
    fields.Required("gildBackBtn", _gildBackBtn);
    fields.Required("bottomButtonsParent", _bottomButtonsParent);
    fields.Required("sideButtonParent", _sideButtonParent);
}

// The diamond bar needs a separate call to become a loot target, because its `InitMenuBar` only
// subscribes and refreshes. The gild coin bar registers itself within `Setup`.
void HUDDialog::OnInit() {
    _moneyBar->RegisterLootTarget();
    _diamondBar->InitMenuBar();
    _diamondBar->RegisterLootTarget();
    _headButton->InitMenuBar();
    _maintaskBar->Init();
    _bonusBar->InitMenuBar();
    _gildCoinBar->Setup();

    UIManager& dialogs = UIManager::Instance();
    dialogs.OnDialogOpened.Subscribe(*this, [this](DialogBase& dialog) { OnDialogOpen(dialog); });
    dialogs.OnDialogClosed.Subscribe(*this, [this](DialogID id) { OnDialogClose(id); });
}

void HUDDialog::Setup() {
    _moneyBar->Setup(Player());
    SetupBottomButtons();
    SetupSideButtons();
    _breakpointUnlockView->SetActive(true);
    _breakpointUnlockView->Setup();
}

// Buttons are found by type below the parent, so a new one there joins the selection without being
// named here. A second call would add the same buttons to `_bottomButtons` again.
void HUDDialog::SetupBottomButtons() {
    for (HudBottomButton* button : _bottomButtonsParent->GetComponentsInChildren<HudBottomButton>()) {
        // The result tells the tapped button whether the selection changed.
        button->OnSelectedAction = [this](HudBottomButton& tapped) { return OnBottomButtonSelected(tapped); };
        _bottomButtons.emplace_back(button);
    }

    _multiButton->Initialized();
    _upgradeButton->Initialized();
    _eventButton->Initialized();
    _claimButton->Initialized();
    _managerButton->Initialized();
    _breakpointButton->Initialized();
    _gildBackBtn->Initialized();
    _gildBackBtn->RegisterEvents();
}

void HUDDialog::SetupSideButtons() {
    bool hasSpacer = false;
    // The prototype is checked before the button is created, so that the spacer becomes the
    // earlier child. With two lasting buttons followed by two temporary ones, the order is button,
    // button, space, button, button. Temporary prefabs have to come last in the setting, since a
    // lasting one listed after them would land behind the spacer as well.
    for (const Engine::Prefab& prefab : ViewSettings().GetPrefabSetting().SideButtonsPrefabs) {
        // The layout's spacing around an empty object sets the offers apart from the buttons that stay.
        if (!hasSpacer && prefab.Prototype().GetComponent<TemporarySideButton>()) {
            _sideButtonParent->CreateChild("space");
            hasSpacer = true;
        }
        auto& button = prefab.Instantiate<SideButton>(*_sideButtonParent);
        button.Initialized();
        button.RegisterEvents();
        _sideButtons.emplace_back(button);
    }
}

// The gild coin bar gives up its loot target in its own `OnRecycle`, while the money and diamond
// bars need the explicit calls. `_multiButton` is absent here because `OnDisable` ends its events.
void HUDDialog::OnRecycle() {
    _moneyBar->UnRegisterLootTarget();
    _diamondBar->UnRegisterLootTarget();
    _diamondBar->OnRecycle();
    _headButton->OnRecycle();
    _maintaskBar->OnRecycle();
    _claimButton->OnRecycle();
    _bonusBar->OnRecycle();
    for (const auto& button : _sideButtons) {
        button->UnRegisterEvents();
        button->OnRecycle();
    }
    _gildBackBtn->UnRegisterEvents();
    _gildCoinBar->OnRecycle();
    StopListening();
}

void HUDDialog::OnEnable() {
    _multiButton->RegisterEvents();
    // Catches up with whatever changed while the HUD was disabled and the button was not
    // listening.
    _multiButton->Refresh();
}

void HUDDialog::OnDisable() {
    _multiButton->UnRegisterEvents();
}

// With A selected among A, B and C, a tap on B calls `OnSelected` on B and `OnDeselected` on A and
// C, then returns true. A second tap on B returns false and calls neither. After
// `CancelSelectedBottomButton` the same button can be selected anew.
bool HUDDialog::OnBottomButtonSelected(HudBottomButton& menuButton) {
    if (CurSelectedBottomButton() == &menuButton) return false;

    // Set before the loop, which compares against it, and so that a button asking for the current
    // selection in its callback gets the new one.
    _curSelectedBottomButton = menuButton;
    for (const auto& button : _bottomButtons) {
        if (button == _curSelectedBottomButton) {
            button->OnSelected();
        } else {
            button->OnDeselected();
        }
    }
    return true;
}

// Each dialog handled here needs its counterpart in `OnDialogClose`, or its bar would stay without
// a loot target afterwards.
void HUDDialog::OnDialogOpen(const DialogBase& dialog) {
    if (dialog.DialogId() == DialogID::DialogID_UIShopDialog) _diamondBar->UnRegisterLootTarget();
    if (dialog.DialogId() == DialogID::DialogID_UIGildDialog) _gildCoinBar->UnRegisterLootTarget();
}

void HUDDialog::OnDialogClose(DialogID id) {
    if (id == DialogID::DialogID_UIShopDialog) _diamondBar->RegisterLootTarget();
    if (id == DialogID::DialogID_UIGildDialog) _gildCoinBar->RegisterLootTarget();
    if (id == DialogID::DialogID_UIGildInfoDialog) ScrollToGildableBusiness();
}

}  // namespace Velmora
