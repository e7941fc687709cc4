/*
 * Describes the text, button and highlight that top bars share, all optional, so that a bar like
 * `HeadButton` can do without them.
 */
#include "hud/bars/HUDTopMenuBar.h"

#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Text.h"
#include "ui/buttons/UIButtonPro.h"

namespace Velmora {

void HUDTopMenuBar::Describe(Engine::Fields& fields) {
    CloneableView::Describe(fields);
    fields.Optional("dataTMP", _dataTMP);
    fields.Optional("addButton", _addButton);
    fields.Optional("lightBg", _lightBg);
}

}  // namespace Velmora
