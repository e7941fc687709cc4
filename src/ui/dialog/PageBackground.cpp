/*
 * Tints the wall and the title of a page with the colours that the view settings hold for its
 * dialog id.
 */
#include "ui/dialog/PageBackground.h"

#include <tuple>

#include "engine/scene/ComponentTypes.h"
#include "ui/dialog/DialogBase.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/MaterialSetting.h"
#include "ui/settings/look/UIColorSetting.h"

namespace Velmora {
namespace {
const Engine::Registered<PageBackground> registered;
}

void PageBackground::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("wall", _wall);
    fields.Required("title", _title);
}

void PageBackground::RefreshBackgroundMaterial() {
    const auto* dialog = GetComponent<DialogBase>();
    // Without a dialog beside it, the colours are looked up for DialogID_Invaild.
    const DialogID dialogId = dialog ? dialog->DialogId() : DialogID::DialogID_Invaild;
    const UIColorSetting& colors = ViewSettings().GetUIColorSetting();
    const MaterialSetting& materials = ViewSettings().GetMaterialSetting();

    // The colours go into a local copy, so the material in the settings stays as it is for other
    // pages.
    Engine::Material wall = materials.FullScreenBg;
    std::tie(wall.firstColor, wall.secondColor) = colors.GetFullScreenDialogBackgroundColor(dialogId);
    _wall->SetMaterial(wall);

    Engine::Material title = materials.TitleFontMaterial;
    // Only the outline depends on the dialog; the rest comes from the shared title material.
    title.outlineColor = colors.GetDialogTitleFontOutlineColor(dialogId);
    _title->SetMaterial(title);
}

}  // namespace Velmora
