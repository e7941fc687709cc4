/*
 * Runs the prestige page on top of an Angel. OnInit takes the claim info and sets up either the
 * unlocked or the locked half. While the unlocked half is shown, OnLateFrame renews the claim info
 * each frame, and the button acts on that latest copy by opening the claim dialog or a notice. A
 * finished claim comes back through OnClaimed and redraws both panels.
 */
#include "dialogs/prestige/UIAngelDialog.h"

#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "dialogs/prestige/AngelClaimNotifyContent.h"
#include "dialogs/prestige/AngelDescElement.h"
#include "dialogs/prestige/UIClaimInfoDialog.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/dialog/UIManager.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/PrefabSetting.h"

namespace Velmora {
namespace {

const Engine::Registered<UIAngelDialog> registered;

constexpr std::string_view LockTip =
    "Buy off Prison Officers? They may turn up their noses at your little money. Come back until you open "
    "<color=#D65B1D>Telephone Booth</color>.";
constexpr std::string_view NothingToClaim =
    "Not enough money to buy off any Prison Officers now. Earn more money and come back later.";
constexpr float NoticeButtonTextSize = 50;

}  // namespace

void UIAngelDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("unlockedTrans", _unlockedTrans);
    fields.Required("lockedTrans", _lockedTrans);
    fields.Required("lockTip", _lockTip);
    fields.Required("currentAngelDesc", _currentAngelDesc);
    fields.Required("incrementAngelDesc", _incrementAngelDesc);
    fields.Required("resetToClaimButton", _resetToClaimButton);
}

void UIAngelDialog::OnInit() {
    // Read first, because the panels set up below and the tracking call at the end use this copy.
    _angelClaimInfo = Data()->GetAngelClaimInfo();
    const bool isUnlocked = Data()->IsClaimAngelUnlocked();
    _unlockedTrans->SetActive(isUnlocked);
    _lockedTrans->SetActive(!isUnlocked);
    if (isUnlocked) {
        SetupAsUnlock();
    } else {
        SetupAsLocked();
    }
    Track("show_claim_page");
}

void UIAngelDialog::SetupAsUnlock() {
    _currentAngelDesc->Setup(*Data(), _angelClaimInfo, AngelDescDisplayState::Current);
    _incrementAngelDesc->Setup(*Data(), _angelClaimInfo, AngelDescDisplayState::Increment);
    _resetToClaimButton->Bind(*this, [this] { ResetClaimAngel(); });
    // The flag is ignored: both panels are redrawn whichever kind of claim took place. The
    // subscription is made only on the unlocked page, where the panels have been set up.
    Data()->OnClaimed.Subscribe(*this, [this](bool /*reset*/) { OnAngelClaimed(); });
    TrackService::Instance().LogEvent("show_claim_page", TrackHelper::CommonEventKey, "enable_claim_button");
}

void UIAngelDialog::SetupAsLocked() {
    _lockTip->SetText(LockTip);
}

void UIAngelDialog::OnLateFrame() {
    // The active flag set in OnInit doubles as the record of being unlocked. On the locked page
    // the increment panel never had its Setup, so it must not be updated.
    if (!_unlockedTrans->ActiveSelf()) return;
    _angelClaimInfo = Data()->GetAngelClaimInfo();
    _incrementAngelDesc->UpdateIncrementDesc(_angelClaimInfo);
}

void UIAngelDialog::OnAngelClaimed() {
    _angelClaimInfo = Data()->GetAngelClaimInfo();
    // This also switches the panel's description from the bonus per officer to the total profit
    // factor.
    _currentAngelDesc->RefreshDesc(_angelClaimInfo);
    _incrementAngelDesc->RefreshDesc(_angelClaimInfo);
}

void UIAngelDialog::ResetClaimAngel() {
    // Uses the info from the last refresh, so the decision and the amounts passed to the claim
    // dialog match what the panel shows.
    if (_angelClaimInfo.CanClaim) {
        UIManager::Instance()
            .ShowDialogSync<UIClaimInfoDialog>(DialogID::DialogID_UIClaimInfoDialog)
            .Setup(_angelClaimInfo);
    } else {
        ShowAngelNotifiDialog();
    }
    Track("click_claim");
}

void UIAngelDialog::ShowAngelNotifiDialog() {
    auto& dialog = UIManager::Instance().ShowDialogSync<UINotificationDialog>(DialogID::DialogID_UINotificationDialog);
    const Engine::Prefab& prefab = ViewSettings().GetPrefabSetting().AngelNotifiContentPrefab;
    auto& content = prefab.Instantiate<AngelClaimNotifyContent>(dialog.GetObject());
    // The text goes in before dialog.Setup, which reads the height of the content to size the
    // frame.
    content.Setup(NothingToClaim);
    // The empty title hides the ribbon, and without a callback the button only closes the notice.
    dialog.Setup(content.GetObject(), "", "Alrighty!", NoticeButtonTextSize);
}

void UIAngelDialog::Track(std::string_view behaviorName) const {
    KorbEventTrackHelper::Get(behaviorName).AngelStatus(_angelClaimInfo).ClaimCategory(_angelClaimInfo).Send();
}

}  // namespace Velmora
