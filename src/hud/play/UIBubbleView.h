#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class ProgressBar;

/// A marker that rises with a progress bar.
class UIBubbleView : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void BindProgressBar(ProgressBar& progressBar);

private:
    void OnFrame() override;

    Engine::Handle<Engine::Object> _bubbleTrans;
    float _minY = -68;
    float _maxY = 68;

    Engine::Handle<ProgressBar> _progressBar;
};

}  // namespace Velmora
