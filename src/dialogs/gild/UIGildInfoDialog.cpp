/*
 * Fills one dialog from a list of layouts, picking the entry by state, and sends the confirm
 * button where that state leads. OnInit writes the ticket count and binds the button; Setup then
 * stores the state, arranges the pieces and switches the parts that differ between states. The
 * stored state is what OnClickConfirm later acts on, so the look and the action come from the same
 * call.
 */
#include "dialogs/gild/UIGildInfoDialog.h"

#include "dialogs/gild/UIGildDialog.h"
#include "dialogs/gild/UIGildPage.h"
#include "economy/Progress.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "ui/buttons/UIButtonPro.h"

namespace Velmora {
namespace {

const Engine::Registered<UIGildInfoDialog> registered;

}  // namespace

void UIGildInfoDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("layouts", _layouts);
    fields.Required("contentTrans", _contentTrans);
    fields.Required("imageTrans", _imageTrans);
    fields.Required("imageBgTrans", _imageBgTrans);
    fields.Required("tipBgTrans", _tipBgTrans);
    fields.Required("notEnoughTrans", _notEnoughTrans);
    fields.Required("goldTicketTrans", _goldTicketTrans);
    fields.Required("arrow", _arrow);
    fields.Required("picture", _picture);
    fields.Required("contentTmp", _contentTmp);
    fields.Required("btnTmp", _btnTmp);
    fields.Required("goldTicketTMP", _goldTicketTMP);
    fields.Required("colorEffect", _colorEffect);
    fields.Required("confirmBtn", _confirmBtn);
}

void UIGildInfoDialog::Layout::Describe(Engine::Fields& fields) {
    fields.Required("picture", picture);
    fields.Required("tip", tip);
    // Optional because the Full state hides the confirm button and never reads this text. The
    // ticket position below is optional for a like reason: its object is hidden in that state.
    fields.Optional("button", button);
    fields.Required("contentSize", contentSize);
    fields.Required("imagePosition", imagePosition);
    fields.Required("tipPosition", tipPosition);
    fields.Required("tipBgPosition", tipBgPosition);
    fields.Required("tipBgSize", tipBgSize);
    fields.Optional("goldTicketPosition", goldTicketPosition);
}

void UIGildInfoDialog::OnInit() {
    _goldTicketTMP->SetText(std::to_string(Progress().GoldTickets()));
    _confirmBtn->Bind(*this, [this] { OnClickConfirm(); });
}

void UIGildInfoDialog::Setup(GildInfoState state) {
    _state = state;
    // The state's number is the index, so Boost takes entry 1. A list with too few entries makes
    // at() throw before anything is rearranged.
    const Layout& layout = _layouts.at(static_cast<std::size_t>(state));
    Arrange(layout);

    const bool isFull = state == GildInfoState::Full;
    _confirmBtn->SetActive(!isFull);
    _imageBgTrans->SetActive(!isFull);
    _goldTicketTrans->SetActive(!isFull);
    _notEnoughTrans->SetActive(state == GildInfoState::Exchange);
    _arrow->SetActive(isFull);
    if (isFull) {
        _colorEffect->Play();
    } else {
        // Needed as well as Play, so that a dialog set up again from Full to another state does
        // not keep the effect running.
        _colorEffect->Pause();
        _btnTmp->SetText(layout.button.English());
    }
}

void UIGildInfoDialog::Arrange(const Layout& layout) {
    _contentTrans->Transform().SetSize(layout.contentSize);
    _picture->SetSprite(layout.picture);
    _imageTrans->Transform().SetAnchoredPosition(layout.imagePosition);
    _contentTmp->SetText(layout.tip.English());
    _contentTmp->Transform().SetAnchoredPosition(layout.tipPosition);
    _tipBgTrans->Transform().SetAnchoredPosition(layout.tipBgPosition);
    _tipBgTrans->Transform().SetSize(layout.tipBgSize);
    _goldTicketTrans->Transform().SetAnchoredPosition(layout.goldTicketPosition);
}

// Exchange opens the gild dialog on its ticket page and closes this one. Boost closes only if gild
// mode was really entered; otherwise the dialog stays open. Full does nothing.
void UIGildInfoDialog::OnClickConfirm() {
    if (_state == GildInfoState::Exchange) {
        UIGildDialog::Show("button").SetupSelectGildPage();
        Close();
    } else if (_state == GildInfoState::Boost && UIGildPage::OnClickEnterGild()) {
        Close();
    }
}

}  // namespace Velmora
