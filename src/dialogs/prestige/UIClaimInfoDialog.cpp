/*
 * Lets the player claim the pending officers either with a reset or by paying to keep the
 * progress. Setup fills in the texts and binds the two buttons, and each handler goes through
 * ClaimAndReport, which logs the choice, claims and reports the result. The reset path goes on to
 * the video offer and holds back the rebuilding of the screens meanwhile, while the paid path ends
 * in the summary dialog.
 */
#include "dialogs/prestige/UIClaimInfoDialog.h"

#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "dialogs/prestige/UIBribeSuccessDialog.h"
#include "dialogs/prestige/UIClaimConfirmDialog.h"
#include "dialogs/shop/UIShopDialog.h"
#include "economy/BusinessService.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/startup/GameManager.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/dialog/UIManager.h"

namespace Velmora {
namespace {

const Engine::Registered<UIClaimInfoDialog> registered;

constexpr std::string_view PerfectClaimTip =
    "Buying off them requires you to reset your progress. Don't hesitate. It's worth it! Or you can use Diamonds to "
    "keep your existing progress.";
constexpr std::string_view EarlyClaimTip =
    "It may not be a good choice to reset now. You still can use Diamonds to keep your existing progress. Are you sure "
    "to buy off Prison Officers? ";

void LogResetEvent(const Angel& angel, bool resetToClaim) {
    TrackService& tracking = TrackService::Instance();
    // This has to be asked before the claim, since a first claim can be told apart only while none
    // has been made yet.
    if (!angel.HasClaimed()) {
        tracking.LogEvent("first_claim", TrackHelper::CommonEventKey, "hit");
        KorbEventTrackHelper::Get("first_click_claim").BusinessStatus().Send();
    }
    tracking.LogEvent("choose_progress", TrackHelper::CommonEventKey, resetToClaim ? "reset_to_claim" : "not_reset");
}

/// Answers the number of officers claimed.
BigNumber ClaimAndReport(Angel& angel, bool reset) {
    LogResetEvent(angel, reset);

    // Begun first, as it describes the state that the claim does away with.
    KorbBehaviorEventModelExtension event = KorbEventTrackHelper::Get("complete_claim");
    event.ClaimCategory(angel.GetAngelClaimInfo()).ClaimMultiple(angel).BusinessStatus().IsResetToClaim(reset);
    // The number of officers and the count of claims join the event after this call, because they
    // are its results.
    const BigNumber claimed = angel.Claim(reset);
    event.NewOfficer(claimed).ClaimTimes(angel.ClaimTimes()).Send();
    return claimed;
}

}  // namespace

void UIClaimInfoDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("angelCountDescTMP", _angelCountDescTMP);
    fields.Required("claimTip", _claimTip);
    fields.Required("keepProgressCost", _keepProgressCost);
    fields.Required("confirmBtn", _confirmBtn);
    fields.Required("cancelBtn", _cancelBtn);
}

// No OnInit here binds the buttons, so whoever shows the dialog must call this before a tap on
// either can claim anything.
void UIClaimInfoDialog::Setup(const Angel::AngelClaimInfo& angelClaimInfo) {
    _angelCountDescTMP->SetText(
        FormatText("{0} Prison Officers ready to boost your profits!", angelClaimInfo.WillClaimAngelAmount));
    _keepProgressCost->SetText(FormatText("<sprite=3>  {0}", Angel::NotResetToClaimRequireDiamondAmount));
    _claimTip->SetText(angelClaimInfo.IsPerfectClaim ? PerfectClaimTip : EarlyClaimTip);
    _cancelBtn->Bind(*this, [this] { OnClickResetClaimBtn(); });
    _confirmBtn->Bind(*this, [this] { OnClickNotResetClaimBtn(); });
}

void UIClaimInfoDialog::OnClickResetClaimBtn() {
    // Rebuilding the screens closes every dialog, so it waits until the offer of extra officers is answered.
    GameManager& game = GameManager::Instance();
    // Set before the claim, so that a rebuild caused by the reset already finds the block in
    // place.
    game.BlockRebuildScreens(true);
    const BigNumber claimed = ClaimAndReport(BusinessService::Instance().GetAngel(), true);

    auto& offer =
        UIManager::Instance().ShowDialogSync<UIClaimConfirmDialog>(DialogID::DialogID_UIClaimConfirmDialog, claimed);
    // The subscription belongs to the game manager rather than to this dialog, which closes on the
    // next line and so can't be the one to lift the block.
    offer.onClosed.Subscribe(game, [&game](DialogBase& /*offer*/) { game.BlockRebuildScreens(false); });
    Close();
}

void UIClaimInfoDialog::OnClickNotResetClaimBtn() {
    Angel& angel = BusinessService::Instance().GetAngel();
    // On a refusal the shop opens, nothing is claimed and this dialog is not closed here.
    if (!angel.GetNotToResetChance()) return UIShopDialog::Show().ShowNotEnoughMsg();
    ClaimAndReport(angel, false);
    Close();
    UIManager::Instance().ShowDialogSync<UIBribeSuccessDialog>(DialogID::DialogID_UIBribeSuccessDialog, &angel);
}

}  // namespace Velmora
