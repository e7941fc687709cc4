/*
 * Keeps two objects in opposite active states and remembers which of them shows.
 */
#include "ui/indicators/Switcher.h"

#include "engine/fields/Fields.h"
#include "engine/scene/ComponentTypes.h"

namespace Velmora {
namespace {
const Engine::Registered<Switcher> registered;
}

void Switcher::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("on", _on);
    fields.Required("off", _off);
    fields.Optional("isOn", _isOn);
}

void Switcher::SetIsOn(bool on) {
    // Both objects are set even when the state is unchanged, which OnCreate relies on to apply the
    // initial flag.
    _on->SetActive(on);
    _off->SetActive(!on);
    _isOn = on;
}

}  // namespace Velmora
