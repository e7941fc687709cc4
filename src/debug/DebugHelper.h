#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

/// Loads the debug scene, once, after a successful login in debug mode. It sits beside the GameManager, so it lasts for
/// the whole run.
class DebugHelper : public Engine::Component {
public:
    static constexpr const char* DEBUG_SCENE_NAME = "DebugScene";

protected:
    void OnStart() override;
};

}  // namespace Velmora
