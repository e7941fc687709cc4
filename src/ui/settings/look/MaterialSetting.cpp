/*
 * Names the materials for Engine::Fields, group by group as the header declares them. All of them
 * are required, and nothing here chooses between them.
 */
#include "ui/settings/look/MaterialSetting.h"

namespace Velmora {

void MaterialSetting::Describe(Engine::Fields& fields) {
    fields.Required("GreyMaterialAsset", GreyMaterialAsset);
    fields.Required("AnimateGreyMaterialAsset", AnimateGreyMaterialAsset);

    fields.Required("FullScreenBg", FullScreenBg);
    fields.Required("TitleFontMaterial", TitleFontMaterial);

    // One material for each look of the bar: normal, rocket and gild.
    fields.Required("FullprogressNormal", FullprogressNormal);
    fields.Required("FullprogressRocket", FullprogressRocket);
    fields.Required("FullprogressGild", FullprogressGild);

    // The expand text has a normal and a gild material, the customer text only a normal one.
    fields.Required("NormalExpandTextFontMat", NormalExpandTextFontMat);
    fields.Required("GildExpandTextFontMat", GildExpandTextFontMat);
    fields.Required("normalCustomerTextFontMat", normalCustomerTextFontMat);
}

}  // namespace Velmora
