#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Velmora {

/// Makes the `Button` on its object load a scene on top of the others, unless that is loaded already.
class SceneButton : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;

    std::string _scene;
};

}  // namespace Velmora
