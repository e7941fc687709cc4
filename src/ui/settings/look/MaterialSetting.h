#pragma once

#include "engine/canvas/drawing/Material.h"

namespace Velmora {

/// Materials that code puts on graphics.
struct MaterialSetting {
    // What cannot be used.
    Engine::Material GreyMaterialAsset;
    Engine::Material AnimateGreyMaterialAsset;

    // Full-screen pages. Their colours come from UIColorSetting.
    Engine::Material FullScreenBg;
    Engine::Material TitleFontMaterial;

    // The production bar of a business whose cycle is too quick to show.
    Engine::Material FullprogressNormal;
    Engine::Material FullprogressRocket;
    Engine::Material FullprogressGild;

    // A business row's texts.
    Engine::Material NormalExpandTextFontMat;
    Engine::Material GildExpandTextFontMat;
    Engine::Material normalCustomerTextFontMat;

    void Describe(Engine::Fields& fields);
};

}  // namespace Velmora
