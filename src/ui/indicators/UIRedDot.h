#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Velmora {

/// The dot that says that there is something to do. It pulses; its owner shows and hides it.
class UIRedDot : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    virtual Engine::Tween DoRedPointFade();

private:
    void OnStart() override;

    bool _hasAnimation = true;
};

}  // namespace Velmora
