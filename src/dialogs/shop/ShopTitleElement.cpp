/*
 * Shows a section's name in the title font, outlined in the colour that the settings give for the
 * shop dialog's title.
 */
#include "dialogs/shop/ShopTitleElement.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "ui/dialog/DialogID.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/MaterialSetting.h"
#include "ui/settings/look/UIColorSetting.h"

namespace Velmora {
namespace {
const Engine::Registered<ShopTitleElement> registered;
}

void ShopTitleElement::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("title", _title);
}

void ShopTitleElement::Setup(std::string_view name) {
    const UIColorSetting& colors = ViewSettings().GetUIColorSetting();
    // A copy, so that the outline set below goes to this heading's material and not to the one in
    // the settings.
    Engine::Material material = ViewSettings().GetMaterialSetting().TitleFontMaterial;
    material.outlineColor = colors.GetDialogTitleFontOutlineColor(DialogID::DialogID_UIShopDialog);
    _title->SetMaterial(material);
    _title->SetText(name);
}

}  // namespace Velmora
