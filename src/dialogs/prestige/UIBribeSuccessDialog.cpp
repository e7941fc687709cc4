/*
 * Shows the officers owned and the total profit factor after a bribe, with a sound as it opens.
 * The figures are read from the dialog's data in OnInit and are totals, not the gain of the last
 * claim. Closing it also ends the prestige page and may lead on to the escape page.
 */
#include "dialogs/prestige/UIBribeSuccessDialog.h"

#include "dialogs/gild/UIGildDialog.h"
#include "economy/prestige/Angel.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "ui/audio/AudioService.h"
#include "ui/dialog/UIManager.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/sound/AudioSetting.h"

namespace Velmora {
namespace {

const Engine::Registered<UIBribeSuccessDialog> registered;

const Engine::Registered<UIFreeBonusDialog> registeredFreeBonus;

}  // namespace

void UIBribeSuccessDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("prisonTMP", _prisonTMP);
    fields.Required("profitTMP", _profitTMP);
}

void UIBribeSuccessDialog::OnInit() {
    const AngelBonusInfo owned = Data()->AlreadyGotAngelBonus();
    _prisonTMP->SetText(FormatText("<voffset=0.1em><sprite=1></voffset>{0}", owned.AngelAmount));
    _profitTMP->SetText(FormatText("x{0}", owned.BonusProfit));
    AudioService::Instance().PlayOneShot(ViewSettings().GetAudioSetting().AchieveClip);
}

void UIBribeSuccessDialog::OnClose() {
    // The prestige page is closed before the escape page is opened, so the new page does not come
    // up while the old one is still open.
    UIManager::Instance().CloseDialog(DialogID::DialogID_UIAngelDialog);
    // CanEscape is asked on closing, not on opening, so the answer reflects the state at that
    // moment.
    if (Data()->CanEscape()) UIGildDialog::Show("claim").SetupEscapePage();
}

}  // namespace Velmora
