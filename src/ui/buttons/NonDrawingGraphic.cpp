/*
 * Turns a click on an invisible area into onClick and, if asked to, passes the same click on to
 * what lies beneath. Its own handlers run before the search for the next object.
 */
#include "ui/buttons/NonDrawingGraphic.h"

#include "engine/canvas/input/EventSystem.h"
#include "engine/scene/ComponentTypes.h"

namespace Velmora {
namespace {
const Engine::Registered<NonDrawingGraphic> registered;
}

void NonDrawingGraphic::Describe(Engine::Fields& fields) {
    HitArea::Describe(fields);
    fields.Optional("interactable", _interactable);
    fields.Optional("postEvent", _postEvent);
}

void NonDrawingGraphic::Bind(Engine::Tracked& owner, std::function<void()> handler) {
    onClick.Clear();
    onClick.Subscribe(owner, std::move(handler));
}

void NonDrawingGraphic::OnPointerClick(const Engine::PointerEventData& event) {
    // Being inactive or not interactable silences only onClick; the click is still passed on.
    if (IsActiveAndEnabled() && _interactable) onClick.Raise();
    if (!_postEvent) return;

    auto& events = Engine::EventSystem::Instance();
    for (Engine::Object* beneath : events.RaycastAll(event.position)) {
        // Sending the click to this object or to the one first hit could bring it straight back
        // here.
        if (beneath == &GetObject() || beneath == event.hit.Get()) continue;
        events.SendClick(*beneath, event);
        return;
    }
}

}  // namespace Velmora
