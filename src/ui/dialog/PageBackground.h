#pragma once

#include "engine/canvas/Graphic.h"

namespace Velmora {

/// Beside the dialog of a full-screen page, gives its wall and its title the colours that UIColorSetting has for it.
class PageBackground : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void RefreshBackgroundMaterial();

private:
    void OnCreate() override { RefreshBackgroundMaterial(); }

    Engine::Handle<Engine::Graphic> _wall;
    Engine::Handle<Engine::Graphic> _title;
};

}  // namespace Velmora
