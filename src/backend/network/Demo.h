#pragma once

#include "engine/scene/Component.h"

namespace VoskUnityNetwork {

/// The smallest use of the request layer: asks the backend for the time and logs it. It renames the client, so it has
/// no place in a scene of the game.
class Demo : public Engine::Component {
protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace VoskUnityNetwork
