/*
 * Offers more officers for watching a video, in a number worked out from the claim just made.
 * Opening it writes the offer, binds the button and reports both the ad placement and the offer. A
 * tap on the button hands a grant to the ad helper, and the gift is given only when that grant
 * runs. Closing without a tap gives nothing.
 */
#include "dialogs/prestige/UIClaimConfirmDialog.h"

#include "ads/AdPlace.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "economy/BusinessService.h"
#include "economy/prestige/Angel.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/services/DialogUtils.h"

namespace Velmora {
namespace {

const Engine::Registered<UIClaimConfirmDialog> registered;

constexpr std::string_view Offer =
    "Buy off <color=#e1762e>{0}</color> more prison officers by watching a quick video now!";

}  // namespace

void UIClaimConfirmDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("contentTMP", _contentTMP);
    fields.Required("confirmButton", _confirmButton);
}

void UIClaimConfirmDialog::OnInit() {
    _contentTMP->SetText(FormatText(Offer, Angel::GiftAngelAmount(Data())));
    _confirmButton->Bind(*this, [this] { OnConfirmButtonClick(); });
    KorbEventTrackHelper::Get("show_video_page").AdPlace(AdPlace::ClaimMoreAngel).Send();
    KorbEventTrackHelper::Get("show_claim_extra_angel").Send();
}

void UIClaimConfirmDialog::OnConfirmButtonClick() {
    // The video may outlast the dialog, so only the closing depends on it.
    auto grant = [claimed = Data(), close = Engine::WhileAlive(*this, [this] { Close(); })] {
        // The claimed number is copied into the callback, since the dialog that holds it may be
        // gone by the time this runs.
        Angel& angel = BusinessService::Instance().GetAngel();
        angel.GetGiftAngel(claimed);
        close();
        KorbEventTrackHelper::Get("success_to_claim_extra_angel")
            .ClaimTimes(angel.ClaimTimes())
            .NewOfficer(claimed)
            .Send();
    };
    DialogUtils::ShowAdsOrLoading(AdPlace::ClaimMoreAngel, std::move(grant));
    KorbEventTrackHelper::Get("click_to_claim_extra_angel").Send();
}

}  // namespace Velmora
