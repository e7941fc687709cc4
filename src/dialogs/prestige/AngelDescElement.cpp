/*
 * Draws one officer panel in either of two modes, fixed by Setup: the officers owned or those a
 * claim would add. Later calls refresh the amount in that mode, and ShowOfficers remembers the
 * last amount drawn so that frequent updates can skip unchanged text.
 */
#include "dialogs/prestige/AngelDescElement.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"

namespace Velmora {
namespace {

const Engine::Registered<AngelDescElement> registered;

}  // namespace

void AngelDescElement::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("title", _title);
    fields.Required("angelNumberTMP", _angelNumberTMP);
    fields.Required("angelDescTMP", _angelDescTMP);
}

void AngelDescElement::Setup(const Angel& angel, const Angel::AngelClaimInfo& angelClaimInfo,
                             AngelDescDisplayState displayState) {
    // Keeps a plain pointer, so the Angel must outlive the use of this panel.
    _angel = &angel;
    _state = displayState;
    if (_state == AngelDescDisplayState::Increment) {
        _title->SetText("Officers you can buy off this time:");
        ShowOfficers(angelClaimInfo.WillClaimAngelAmount);
        _angelDescTMP->SetActive(false);
    } else {
        _title->SetText("Officers you have bought off:");
        ShowOfficers(angel.AlreadyGotAngelBonus().AngelAmount);
        // Turns a fraction into a percentage: 0.02 is shown as 2%.
        const double percent = angel.PerAngelProfit() * 100;
        _angelDescTMP->SetText(FormatText("(<color=#53a10c>{0:.##}%</color> Profit Bonus Per Officer)", percent));
    }
}

// Does not check the mode: on a panel of owned officers it would replace their number with the
// pending one.
void AngelDescElement::UpdateIncrementDesc(const Angel::AngelClaimInfo& angelClaimInfo) {
    const BigNumber& pending = angelClaimInfo.WillClaimAngelAmount;
    if (!pending.ExactEquals(_cachedBigNumber)) ShowOfficers(pending);
}

void AngelDescElement::RefreshDesc(const Angel::AngelClaimInfo& angelClaimInfo) {
    if (_state == AngelDescDisplayState::Increment) return UpdateIncrementDesc(angelClaimInfo);
    // Needs an earlier Setup, since _angel is null until then.
    const AngelBonusInfo owned = _angel->AlreadyGotAngelBonus();
    ShowOfficers(owned.AngelAmount);
    _angelDescTMP->SetText(FormatText("(Total profits x{0})", owned.BonusProfit));
}

void AngelDescElement::ShowOfficers(const BigNumber& amount) {
    // Stored together with the text, so the comparison in UpdateIncrementDesc always refers to
    // what is on screen.
    _cachedBigNumber = amount;
    _angelNumberTMP->SetText(FormatText("<voffset=0.1em><sprite=1></voffset> {0}", amount));
}

}  // namespace Velmora
