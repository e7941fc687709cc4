#pragma once

#include <vector>

#include "ui/dialog/DialogBase.h"

namespace Velmora {

class BonusBar;
class BreakpointButton;
class BreakpointUnlockView;
class ClaimButton;
class DiamondBar;
class EventButton;
class GildBackBtn;
class GildCoinBar;
class HeadButton;
class HudBottomButton;
class MaintaskBar;
class ManagerButton;
class MoneyBar;
class MultiButton;
class SideButton;
class UpgradeButton;

/// Everything that lies over the play screen: the counters and the main task at the top, the side buttons, and the
/// bottom bar. It lends its loot targets to the shop and the gild dialog while they are open.
class HUDDialog : public DialogBase {
public:
    void Describe(Engine::Fields& fields) override;

    /// Once, right after it has opened.
    void Setup();

    /// Selects that button alone. False when it was selected already.
    bool OnBottomButtonSelected(HudBottomButton& menuButton);
    /// The button whose dialog is open, or null.
    HudBottomButton* CurSelectedBottomButton() const { return _curSelectedBottomButton.Get(); }
    /// Leaves the button's colours to the button.
    void CancelSelectedBottomButton() { _curSelectedBottomButton = nullptr; }

private:
    void OnInit() override;
    void OnRecycle() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetupBottomButtons();
    void SetupSideButtons();
    void OnDialogOpen(const DialogBase& dialog);
    void OnDialogClose(DialogID id);

    Engine::Handle<MoneyBar> _moneyBar;
    Engine::Handle<DiamondBar> _diamondBar;
    Engine::Handle<HeadButton> _headButton;
    Engine::Handle<BonusBar> _bonusBar;
    Engine::Handle<GildCoinBar> _gildCoinBar;
    Engine::Handle<MaintaskBar> _maintaskBar;
    Engine::Handle<BreakpointUnlockView> _breakpointUnlockView;
    Engine::Handle<MultiButton> _multiButton;
    Engine::Handle<UpgradeButton> _upgradeButton;
    Engine::Handle<ClaimButton> _claimButton;
    Engine::Handle<ManagerButton> _managerButton;
    Engine::Handle<EventButton> _eventButton;
    Engine::Handle<BreakpointButton> _breakpointButton;
    Engine::Handle<GildBackBtn> _gildBackBtn;
    Engine::Handle<Engine::Object> _bottomButtonsParent;
    Engine::Handle<Engine::Object> _sideButtonParent;

    std::vector<Engine::Handle<HudBottomButton>> _bottomButtons;
    Engine::Handle<HudBottomButton> _curSelectedBottomButton;
    std::vector<Engine::Handle<SideButton>> _sideButtons;
};

}  // namespace Velmora
