/*
 * Names the curve of opening dialogs for Engine::Fields, its only described field.
 */
#include "ui/settings/look/DialogSetting.h"

namespace Velmora {

void DialogSetting::Describe(Engine::Fields& fields) {
    fields.Required("DialogOpenCurve", DialogOpenCurve);
}

}  // namespace Velmora
