/*
 * Answers how large an object wants to be, and passes changed wishes on to the controllers that
 * may depend on them. Marking only sets flags; the arranging happens when LayoutSystem settles.
 */
#include "engine/canvas/layout/Layout.h"

#include <algorithm>

#include "engine/canvas/layout/LayoutController.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutSystem.h"

namespace Engine {
namespace {

void MarkControllers(const Object& object) {
    for (const auto& component : object.Components()) {
        if (auto* controller = dynamic_cast<LayoutController*>(component.get())) controller->MarkDirty();
    }
}

}  // namespace

float Layout::PreferredSize(const Object& object, Axis axis) {
    const auto* element = object.GetComponent<LayoutElement>();
    // An enabled element that is silent on this axis falls through to the sources.
    if (element && element->Enabled() && element->PreferredSize(axis)) return *element->PreferredSize(axis);

    std::optional<float> most;
    for (const auto& component : object.Components()) {
        auto* source = dynamic_cast<ILayoutSource*>(component.get());
        // An empty optional compares less than one with a value, so a source without an answer
        // never lowers the result.
        if (source && component->Enabled()) most = std::max(most, source->PreferredSize(axis));
    }
    return most.value_or(Along(axis, object.Transform().Size()));
}

void Layout::MarkDirty(const Object& object) {
    MarkControllers(object);
    if (object.Parent()) MarkControllers(*object.Parent());
}

void Layout::Settle() {
    if (LayoutSystem* system = LayoutSystem::Existing()) system->Settle();
}

}  // namespace Engine
