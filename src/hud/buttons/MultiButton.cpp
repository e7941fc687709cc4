/*
 * Steps through the multiple-buy modes and shows the current one. A tap only advances the service;
 * the label follows through OnMultiBuyStateChanged, and so needs RegisterEvents to have been
 * called.
 */
#include "hud/buttons/MultiButton.h"

#include "backend/tracking/KorbEventTrackHelper.h"
#include "economy/business/MultiBuyService.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "ui/buttons/UIButtonPro.h"

namespace Velmora {
namespace {

const Engine::Registered<MultiButton> registered;

}  // namespace

void MultiButton::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("multiTMP", _multiTMP);
    fields.Required("multiButton", _multiButton);
}

void MultiButton::Initialized() {
    _multiButton->Bind(*this, [this] { OnButtonClicked(); });
    // Visibility is decided only here, so a later unlock shows after the next Initialized or when
    // other code activates the button.
    SetActive(MultiBuyService::Instance().IsMultipleBuyUnlocked());
    Refresh();
}

void MultiButton::OnButtonClicked() {
    MultiBuyService& multiBuy = MultiBuyService::Instance();
    if (!multiBuy.IsMultipleBuyUnlocked()) return;
    // Advancing comes first, so the tracked text names the mode just entered.
    multiBuy.Next();
    KorbEventTrackHelper::Get("click_expand_button").ExpandButton(multiBuy.MultiBuyText()).Send();
}

void MultiButton::RegisterEvents() {
    _stateChanged = MultiBuyService::Instance().OnMultiBuyStateChanged.Subscribe([this] { Refresh(); });
}

void MultiButton::Refresh() {
    _multiTMP->SetText("<sprite=4><space=0.1em>" + MultiBuyService::Instance().MultiBuyText());
}

}  // namespace Velmora
