#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

/// The room for the side buttons. It shrinks them when more are up than fit, and hangs the ball and chain from the
/// last one when there is room to spare.
class SideColumn : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnLateFrame() override;

    /// As high as the buttons that are up; it and the chain hang from the top of the room.
    Engine::Handle<Engine::Object> _buttons;
    Engine::Handle<Engine::Object> _chain;
    Engine::Handle<Engine::Object> _ball;
};

}  // namespace Velmora
