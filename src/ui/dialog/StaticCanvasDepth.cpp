/*
 * Exposes the marker's flag as an optional field; it starts as true, so adding the component is
 * enough.
 */
#include "ui/dialog/StaticCanvasDepth.h"

#include "engine/fields/Fields.h"
#include "engine/scene/ComponentTypes.h"

namespace Velmora {
namespace {
const Engine::Registered<StaticCanvasDepth> registered;
}

void StaticCanvasDepth::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional("staticCanvas", _staticCanvas);
}

}  // namespace Velmora
