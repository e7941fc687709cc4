/*
 * Shows a product's title and price on a sheet made from a prefab, and passes the player's choice
 * to a callback. Open fills the sheet in, the two buttons lead to Close, and Close removes the
 * sheet before it answers.
 */
#include "simulated/store/PurchaseSheet.h"

#include "engine/assets/Prefab.h"
#include "engine/canvas/input/Button.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"

namespace Simulated {
namespace {

const Engine::Registered<PurchaseSheet> registered;

}  // namespace

void PurchaseSheet::Open(const Platform::Product& product, std::function<void(bool)> answer) {
    const Engine::Prefab prefab("Prefabs/Simulated/PurchaseSheet");
    auto& sheet = prefab.Instantiate<PurchaseSheet>(Engine::World::Current().Persistent());
    sheet.GetObject().SetName("PurchaseSheet");
    sheet._title->SetText(product.localizedTitle);
    sheet._price->SetText(product.localizedPriceString);
    // Must be set before a click can reach Close, as calling an empty std::function throws.
    sheet._answer = std::move(answer);
}

void PurchaseSheet::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("title", _title);
    fields.Required("price", _price);
    fields.Required("confirm", _confirm);
    fields.Required("cancel", _cancel);
}

void PurchaseSheet::OnCreate() {
    _confirm->OnClick.Subscribe(*this, [this] { Close(true); });
    _cancel->OnClick.Subscribe(*this, [this] { Close(false); });
}

void PurchaseSheet::Close(bool confirmed) {
    StopListening();
    GetObject().Destroy();
    // Comes last, so the callback runs with the sheet already dismissed. It still reads a member
    // after Destroy, and so relies on the component outliving that call.
    _answer(confirmed);
}

}  // namespace Simulated
