#include "hud/buttons/BreakpointButton.h"

#include "economy/BusinessService.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/dialog/UIManager.h"

namespace Velmora {
namespace {

const Engine::Registered<BreakpointButton> registered;

}  // namespace

void BreakpointButton::ShowDialog() {
    // WIRE: open UIBreakpointGalleryDialog with the values of BusinessService::Instance().BreakpointDictionary().
}

}  // namespace Velmora
