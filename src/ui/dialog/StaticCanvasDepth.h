#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

/// Beside a canvas in a dialog, keeps UIManager from changing that canvas's layer and order.
class StaticCanvasDepth : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool StaticCanvas() const { return _staticCanvas; }

private:
    bool _staticCanvas = true;
};

}  // namespace Velmora
