/*
 * Resizes an object to its own preferred width, height or both. The width is set before the height
 * is asked for, because a source's height may depend on the width that the object has at that
 * moment.
 */
#include "engine/canvas/layout/ContentSizeFitter.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/fields/Fields.h"
#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

const Registered<ContentSizeFitter> registered;

}  // namespace

void ContentSizeFitter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional("horizontal", _horizontal);
    fields.Optional("vertical", _vertical);
}

void ContentSizeFitter::Arrange() {
    if (_horizontal) Transform().SetSize(Axis::Horizontal, Layout::PreferredSize(GetObject(), Axis::Horizontal));
    if (_vertical) Transform().SetSize(Axis::Vertical, Layout::PreferredSize(GetObject(), Axis::Vertical));
}

}  // namespace Engine
