/*
 * A click on this side button goes straight to UIShopDialog::Show, with no state of its own.
 */
#include "hud/side/shortcuts/ShopButton.h"

#include "dialogs/shop/UIShopDialog.h"
#include "engine/scene/ComponentTypes.h"

namespace Velmora {
namespace {

const Engine::Registered<ShopButton> registered;

}  // namespace

void ShopButton::OnButtonClicked() {
    UIShopDialog::Show();
}

}  // namespace Velmora
