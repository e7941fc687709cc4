/*
 * Shows the caller's text as the body of a notification; it keeps the empty default hooks of
 * IUINotificationContent, as it has nothing to release.
 */
#include "dialogs/prestige/AngelClaimNotifyContent.h"

#include "engine/scene/ComponentTypes.h"

namespace Velmora {
namespace {

const Engine::Registered<AngelClaimNotifyContent> registered;

}  // namespace

void AngelClaimNotifyContent::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("desc", _desc);
}

void AngelClaimNotifyContent::Setup(std::string_view descStr) {
    _desc->SetText(descStr);
}

}  // namespace Velmora
