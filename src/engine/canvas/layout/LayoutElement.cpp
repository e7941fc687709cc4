/*
 * Holds layout overrides for one object and reports changes through Layout::MarkDirty, which
 * reaches the controllers on the object and on its parent.
 */
#include "engine/canvas/layout/LayoutElement.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/fields/Fields.h"
#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

const Registered<LayoutElement> registered;

}  // namespace

void LayoutElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional("ignoreLayout", _ignoreLayout);
    fields.Optional("preferredWidth", _preferredWidth);
    fields.Optional("preferredHeight", _preferredHeight);
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    // Setting the value that it already has marks nothing.
    if (std::exchange(_ignoreLayout, ignore) != ignore) Layout::MarkDirty(GetObject());
}

std::optional<float> LayoutElement::PreferredSize(Axis axis) const {
    return axis == Axis::Horizontal ? _preferredWidth : _preferredHeight;
}

// Layout skips a disabled element, so switching it on or off can change the sizes and members that
// groups see.
void LayoutElement::OnEnable() {
    Layout::MarkDirty(GetObject());
}

void LayoutElement::OnDisable() {
    Layout::MarkDirty(GetObject());
}

}  // namespace Engine
