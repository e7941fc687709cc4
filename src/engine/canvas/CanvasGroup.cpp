#include "engine/canvas/CanvasGroup.h"

#include "engine/fields/Fields.h"
#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

const Registered<CanvasGroup> registered;

}  // namespace

void CanvasGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional("alpha", _alpha);
    fields.Optional("blocksRaycasts", _blocksRaycasts);
}

// The alphas multiply, so a group at 0.5 inside another at 0.5 shows at 0.25. An inner group
// cannot give the pointer back.
void CanvasGroup::Affect(CanvasState& state) const {
    if (!Enabled()) return;
    state.alpha *= _alpha;
    if (!_blocksRaycasts) state.takesPointer = false;
}

}  // namespace Engine
