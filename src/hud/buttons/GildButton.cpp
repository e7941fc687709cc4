/*
 * Gives two bottom buttons onto one dialog, each choosing its page after Show and naming its own
 * source. EventButton inherits the red dot of GildButton.
 */
#include "hud/buttons/GildButton.h"

#include "backend/tracking/KorbEventTrackHelper.h"
#include "dialogs/gild/UIGildDialog.h"
#include "engine/scene/ComponentTypes.h"

namespace Velmora {
namespace {

const Engine::Registered<GildButton> registeredGild;
const Engine::Registered<EventButton> registeredEvent;

}  // namespace

void GildButton::ShowDialog() {
    UIGildDialog::Show("button").SetupSelectGildPage();
}

// The dot is worked out anew in each late frame, so it needs no event.
void GildButton::OnLateFrame() {
    ShowRedDot(UIGildDialog::CanBuyGoldTicket());
}

void EventButton::OnButtonClicked() {
    GildButton::OnButtonClicked();
    KorbEventTrackHelper::Get("click_map").Send();
}

void EventButton::ShowDialog() {
    UIGildDialog::Show("map").SetupSelectEventPage();
}

}  // namespace Velmora
