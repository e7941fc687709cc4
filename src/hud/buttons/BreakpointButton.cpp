/*
 * Opens the milestone gallery when the tap handling in HudBottomButton calls ShowDialog.
 */
#include "hud/buttons/BreakpointButton.h"

#include "dialogs/milestones/UIBreakpointGalleryDialog.h"
#include "engine/scene/ComponentTypes.h"

namespace Velmora {
namespace {

const Engine::Registered<BreakpointButton> registered;

}  // namespace

void BreakpointButton::ShowDialog() {
    UIBreakpointGalleryDialog::Show();
}

}  // namespace Velmora
