/*
 * Writes the escape's profit multiplier into a single text when the dialog initialises. The value
 * is read from the angel economy once, so the text does not follow later changes.
 */
#include "dialogs/escape/UIEscapeClaimDialog.h"

#include "economy/BusinessService.h"
#include "economy/prestige/Angel.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"

namespace Velmora {
namespace {

const Engine::Registered<UIEscapeClaimDialog> registered;

}  // namespace

void UIEscapeClaimDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("profit", _profit);
}

void UIEscapeClaimDialog::OnInit() {
    _profit->SetText(FormatText("Profits x{0:G2}", BusinessService::Instance().GetAngel().EscapeBonusProfit()));
}

}  // namespace Velmora
