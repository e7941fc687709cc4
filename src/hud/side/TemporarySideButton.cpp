/*
 * Drives a button's visibility from one boolean: Initialized feeds in InitState, and later calls
 * of OnStateUpdate show or hide the button.
 */
#include "hud/side/TemporarySideButton.h"

#include "economy/GameTime.h"
#include "engine/canvas/Image.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/UIColorSetting.h"

namespace Velmora {

void TemporarySideButton::Describe(Engine::Fields& fields) {
    SideButton::Describe(fields);
    fields.Optional("fill", _fill);
    fields.Required("background", _background);
}

void TemporarySideButton::Initialized() {
    BindTap();
    OnStateUpdate(InitState());
    _background->SetColor(ViewSettings().GetUIColorSetting().SideButtonDisableBackgroundColor);
    if (_fill) _fill->SetActive(false);
}

void TemporarySideButton::OnStateUpdate(bool active) {
    _stayAnimation.Set(_background->GetObject(), active);
    if (!active) return Hide();
    Show();
    // Each active call restarts this time, so an offer already up at Initialized counts from
    // there.
    _showupTime = GameTime::Now();
}

}  // namespace Velmora
