/*
 * Asks for confirmation of an offer, and is opened a second time to show the result of a boost.
 * Both setups fill the same fields and bind the same button, so one of them has to be called after
 * the dialog is shown.
 */
#include "dialogs/shop/UIPurchaseClaimDialog.h"

#include "dialogs/shop/ShopItemViewModel.h"
#include "dialogs/shop/UIPurchaseClaimContent.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/dialog/UIManager.h"
#include "ui/settings/text/UILocalizationSettings.h"

namespace Velmora {
namespace {
const Engine::Registered<UIPurchaseClaimDialog> registered;
}

void UIPurchaseClaimDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("title", _title);
    fields.Required("offer", _offer);
    fields.Required("cost", _cost);
    fields.Required("confirmBtn", _confirmBtn);
}

void UIPurchaseClaimDialog::SetupAsPurchaseClaim(const ShopItemViewModel& viewModel) {
    _title->SetText(EnglishText("title.purchaseclaim"));
    _offer->Setup(viewModel.ClaimQuestion(), viewModel.Icon());
    _cost->SetText(viewModel.Cost());
    // The offer is copied into the handler, which may run long after the caller's object is gone.
    _confirmBtn->Bind(*this, [this, viewModel] { ClaimShopItem(viewModel); });
    viewModel.TrackConfirmationShown();
}

void UIPurchaseClaimDialog::SetupAsPurchaseResult(const ShopItemViewModel& viewModel) {
    _title->SetText(EnglishText("title.purchasesuccess"));
    _offer->Setup(viewModel.ClaimResult(), viewModel.Icon());
    // The cost label serves as the button's caption here.
    _cost->SetText("Ok");
    _confirmBtn->Bind(*this, [this] { Close(); });
}

void UIPurchaseClaimDialog::ClaimShopItem(const ShopItemViewModel& viewModel) {
    // The balance is checked again at the tap; if it no longer suffices, nothing is bought and the
    // dialog just closes.
    if (viewModel.CanAfford()) {
        viewModel.Claim();
        // Time skips show their reward from within Claim, so only a boost needs the result view.
        if (viewModel.ItemType() == ShopItemType::Bonus) {
            UIManager::Instance().ShowDialogSync<UIPurchaseClaimDialog>(DialogId()).SetupAsPurchaseResult(viewModel);
        }
    }
    Close();
}

}  // namespace Velmora
