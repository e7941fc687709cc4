/*
 * Puts a given sentence and picture on screen; it keeps no state of its own, so calling Setup
 * again simply replaces both.
 */
#include "dialogs/shop/UIPurchaseClaimContent.h"

#include "engine/canvas/Image.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"

namespace Velmora {
namespace {
const Engine::Registered<UIPurchaseClaimContent> registered;
}

void UIPurchaseClaimContent::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("desc", _desc);
    fields.Required("icon", _icon);
}

void UIPurchaseClaimContent::Setup(std::string_view descStr, Engine::Sprite iconSprite) {
    _desc->SetText(descStr);
    _icon->SetSprite(iconSprite);
}

}  // namespace Velmora
