/*
 * Polls the amount of the chosen tab late in the frame and rewrites the label only when it differs
 * from the amount last drawn. Choosing a tab forgets that amount, which forces a redraw with the
 * other format even if both currencies hold equal amounts.
 */
#include "ui/indicators/MoneyAndDiamondBar.h"

#include "economy/BusinessService.h"
#include "economy/prestige/Angel.h"
#include "engine/scene/ComponentTypes.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/records/UserData.h"
#include "ui/loot/CurrencyOffsetService.h"

namespace Velmora {
namespace {

const Engine::Registered<MoneyAndDiamondBar> registered;

// Each format puts its sprite before the amount, which takes the place of {0}.
constexpr std::string_view CashFormat = "<voffset=0.05em><size=+8><sprite=0></size></voffset> {0}";
constexpr std::string_view AngelFormat =
    "<voffset=-0.03em><size=+8><sprite=1></size></voffset><space=0.01em><voffset=-0.06em>{0}</voffset>";

}  // namespace

void MoneyAndDiamondBar::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("currencyTMP", _currencyTMP);
}

void MoneyAndDiamondBar::SetCurSelectTab(CurrencyTabType tab) {
    _curSelectTab = tab;
    Setup();
}

BigNumber MoneyAndDiamondBar::Cash() {
    return CurrencyOffsetService::Instance().DisplayedCash();
}

void MoneyAndDiamondBar::OnLateFrame() {
    const bool showsCash = _curSelectTab == CurrencyTabType::Cash;
    const BigNumber amount =
        showsCash ? Cash() : BusinessService::Instance().GetAngel().AlreadyGotAngelBonus().AngelAmount;
    // An empty `_displayed`, as at first and after Setup, skips this return, so the text is
    // written.
    if (_displayed && _displayed->ExactEquals(amount)) return;
    _displayed = amount;
    _currencyTMP->SetText(FormatText(showsCash ? CashFormat : AngelFormat, amount));
}

}  // namespace Velmora
